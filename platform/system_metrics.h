// The system's sizes of window parts, as the classic look has them at 96 DPI.
#pragma once

constexpr int SM_CXSCREEN = 0;   // the primary screen's size as the toolkit last heard of it
constexpr int SM_CYSCREEN = 1;
constexpr int SM_CXVSCROLL = 2;   // width of a vertical scroll bar
constexpr int SM_CYHSCROLL = 3;   // height of a horizontal scroll bar
constexpr int SM_CYVSCROLL = 20;  // height of a vertical scroll bar's arrow
constexpr int SM_CXHSCROLL = 21;  // width of a horizontal scroll bar's arrow
constexpr int SM_CYMENU = 15;    // a menu bar's height
constexpr int SM_CXFRAME = 32;
constexpr int SM_CYFRAME = 33;
constexpr int SM_CXEDGE = 45;
constexpr int SM_CYEDGE = 46;

// 0 for an index it does not know, as GetSystemMetrics answers.
int GetSystemMetrics(int index);
