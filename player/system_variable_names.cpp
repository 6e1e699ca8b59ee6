/*
 * Defines the name tables that the updaters index by position. An entry's place decides which
 * value it receives, so reordering a table without its updater would put values under the wrong
 * names.
 */
#include "player/system_variable_names.h"

namespace system_variable_names {

const std::array<const char*, 4> kSongList = {"CBK_CurItemList", "CBK_NumInList", "CBK_TotalList",
                                              "CBK_TotalListSec"};
// UpdateDateTime switches on the index: entry 5, "CBK_Year", gets the year.
const std::array<const char*, 13> kDateTime = {"CBK_TimeHMS", "CBK_Time24",   "CBK_Hour",     "CBK_Minute",
                                               "CBK_Second",  "CBK_Year",     "CBK_Month",    "CBK_MonthNum",
                                               "CBK_Day",     "CBK_DayNum",   "CBK_DateNum",  "CBK_DateShort",
                                               "CBK_DateLong"};
const std::array<const char*, 3> kVideoTime = {"CBK_VTime", "CBK_VTimeSec", "CBK_VFrame"};
const std::array<const char*, 4> kVideoInfo = {"CBK_VName", "CBK_VTotal", "CBK_VTotalSec", "CBK_VTotalFrames"};

}  // namespace system_variable_names
