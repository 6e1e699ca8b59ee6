// Results that commands publish: a system variable, then an object of the same name (found as
// scripts find objects, so "CBK_" names on the master layer, the master page and the current page)
// showing the value as its text.
#pragma once
#include <cstdint>
#include <string>

class CScriptRun;

// A number variable; the object shows "%u" and its rectangle is invalidated at once.
void PublishResult(CScriptRun& run, const std::string& name, uint32_t value);
// A number variable; the object shows "%d". Its rectangle goes into the run's repaint rectangle,
// and so does its new one when the text gives it another.
void PublishResult(CScriptRun& run, const std::string& name, int value);
// A string variable; the object shows the text, repainted as for "%d".
void PublishResult(CScriptRun& run, const std::string& name, const std::string& text);
