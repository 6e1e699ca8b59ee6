/*
 * Checks the image library's per-thread state directly, without running an image operation. Fresh
 * threads show the initial values and that a recorded code stays with its thread; nested depth
 * scopes show who may ask for progress. Tests on the main thread share one state, so each puts
 * back what it changed.
 */
#include "imaging/img_thread_state.h"

#include <gtest/gtest.h>

#include <thread>

TEST(CImgThreadState, ANewThreadStartsWithTheInitialValues) {
  std::thread([] {
    const CImgThreadState* state = CImgTlsSlot::GetThreadState();
    EXPECT_EQ(state->m_nLastCode, 0);
    EXPECT_EQ(state->m_nDepth, 0);
    EXPECT_EQ(state->m_nDensityX, 1);
    EXPECT_EQ(state->m_nDensityY, 1);
    EXPECT_EQ(state->m_nDensityUnit, 0);
    EXPECT_TRUE(state->m_comments.empty());
    EXPECT_EQ(state->m_pfnProgress, nullptr);
    EXPECT_EQ(CImgTlsSlot::GetThreadState(), state);
  }).join();
}

TEST(CImgThreadState, RecordedCodesStayWithTheirThread) {
  ImgRecordResult(5);
  std::thread([] {
    EXPECT_EQ(CImgTlsSlot::GetThreadState()->m_nLastCode, 0);
    ImgRecordResult(9);
    EXPECT_EQ(CImgTlsSlot::GetThreadState()->m_nLastCode, 9);
  }).join();
  EXPECT_EQ(CImgTlsSlot::GetThreadState()->m_nLastCode, 5);
  ImgRecordResult(0);
}

namespace {
int g_nQuestions = 0;
BOOL CountQuestion(int, int) {
  ++g_nQuestions;
  return FALSE;
}
}  // namespace

// The callback refuses, so the outer scope gets FALSE; the inner one gets TRUE without asking,
// which keeps the count at 1.
TEST(CImgThreadState, OnlyTheOutermostOperationAsksForProgress) {
  CImgThreadState* state = CImgTlsSlot::GetThreadState();
  state->m_pfnProgress = CountQuestion;
  g_nQuestions = 0;
  {
    CImgDepthScope outer;
    EXPECT_EQ(state->m_nDepth, 1);
    EXPECT_FALSE(state->ContinueAfterProgress(0, 1));
    {
      CImgDepthScope inner;
      EXPECT_TRUE(state->ContinueAfterProgress(0, 1));
    }
    EXPECT_EQ(state->m_nDepth, 1);
  }
  EXPECT_EQ(state->m_nDepth, 0);
  EXPECT_EQ(g_nQuestions, 1);
  state->m_pfnProgress = nullptr;
  // Without a callback even an outermost operation goes on.
  CImgDepthScope alone;
  EXPECT_TRUE(state->ContinueAfterProgress(0, 1));
}
