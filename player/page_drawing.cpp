/*
 * Forwards each draw request to the page manager, adding nothing itself.
 */
#include "player/page_drawing.h"

#include "player/player_dlg.h"

void CPageDrawing::DrawPages(CDC& dc, BOOL noBackground) { m_dlg.m_pages.Draw(&dc, nullptr, noBackground); }
