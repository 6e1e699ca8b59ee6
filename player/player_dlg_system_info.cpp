// What the scripts ask of the processor and of the project's window state.
#include "objects/cpu_info.h"
#include "player/backdrop_window.h"
#include "player/player_dlg.h"

const CCpuInfo& CPlayerDlg::GetCpuInfo() {
  if (!m_cpuInfo) m_cpuInfo = std::make_unique<CCpuInfo>();
  return *m_cpuInfo;
}

bool CPlayerDlg::IsProjectMinimized() const {
  return m_pBackdropWnd ? m_pBackdropWnd->IsMinimized() : IsIconic() != FALSE;
}
