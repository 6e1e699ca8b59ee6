// The dialogs of scripts: OpenFile, SaveFile, BrowseForFolder, ColorPicker and FontPicker.
#include <string>

#include "platform/color_dialog.h"
#include "platform/drawing/gdi_types.h"
#include "script/interpreter/command_branches.h"
#include "script/interpreter/command_result.h"
#include "script/interpreter/font_description.h"
#include "script/interpreter/script_run.h"

namespace {

// Opens the file, folder, colour and font dialogs for scripts. The three file commands differ only
// in the mode number they hand to the window, while the pickers pass on their own outcome:
// ColorPicker publishes "CBK_SelColor", and FontPicker reads and rewrites "CBK_Font".
void ShowFileDialog(CScriptRun& run, int mode) {
  run.Window().ShowFileDialog(run.m_strArg1, run.ResolvedArg2(), mode);
}

void OpenFile(CScriptRun& run) { ShowFileDialog(run, 0); }
void SaveFile(CScriptRun& run) { ShowFileDialog(run, 1); }
void BrowseForFolder(CScriptRun& run) { ShowFileDialog(run, 2); }

void ColorPicker(CScriptRun& run) {
  COLORREF colour = 0;
  std::string text;
  // When the dialog returns false the text stays empty but is still published, so a script can
  // tell that from black, which is "0,0,0".
  if (RunColorDialog(&run.Window().ScriptWnd(), colour))
    text = std::to_string(GetRValue(colour)) + "," + std::to_string(GetGValue(colour)) + "," +
           std::to_string(GetBValue(colour));
  PublishResult(run, "CBK_SelColor", text);
}

// Starts at the font that "CBK_Font" describes; Cancel leaves it as it was.
void FontPicker(CScriptRun& run) {
  CScriptWindow& w = run.Window();
  LOGFONT font;
  std::string description;
  if (w.m_evaluator.GetStringVariable("CBK_Font", description)) ApplyFontDescription(description, font);
  // The flag tells whether a description was found to start from; an empty one counts as none.
  if (!w.ChooseFont(font, !description.empty())) return;
  w.m_evaluator.SetStringVariable("CBK_Font", FontDescription(font));
}

const CCommandGroup kDialogCommands({
    {40, OpenFile},
    {235, SaveFile},
    {236, BrowseForFolder},
    {238, ColorPicker},
    {245, FontPicker},
});

}  // namespace
