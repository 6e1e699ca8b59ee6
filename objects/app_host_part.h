// A hosted-program object's window on its page: the host window made and launched with what the
// object holds.
#pragma once
#include "objects/app_host_wnd.h"

class CPageDisplayHost;
class CPageObject;

// The object's program and parameter (path macros expanded), its rectangle moved by its draw
// offset, its wait, crops, filters and flags.
HostedProgramSettings HostedProgramSettingsOf(const CPageObject& object, CPageDisplayHost& owner);

// Hosted-program objects get their windows from now on.
void InstallHostedProgramFactory();
