/*
 * Checks which messages reach standard output and what debugPrint returns: the number of
 * characters printed, or 0 for a message held back. An observer is told of both kinds, so
 * held-back text can still be inspected.
 */
#include "Technic/DebugPrint.h"

#include <gtest/gtest.h>

TEST(DebugPrint, LevelsOneToThreeAreHeldBack) {
    testing::internal::CaptureStdout();
    for (int level = 1; level <= 3; ++level) {
        EXPECT_EQ(debugPrint(level, "held back %d\n", level), 0);
        EXPECT_EQ(debugPrint("Tag", level, "held back %s\n", "too"), 0);
    }
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "");
    EXPECT_TRUE(debugPrintEnabled());
    EXPECT_EQ(debugPrintThreshold(), 0);
}

TEST(DebugPrint, LevelZeroPrintsUnchangedAndCutsAt2047) {
    testing::internal::CaptureStdout();
    EXPECT_EQ(debugPrint(0, "%s", "100%d"), 5);  // not taken as a format again
    std::string longText(3000, 'x');
    // The result is the length after the cut, not the 3000 asked for, and the tag is not part of
    // the output.
    EXPECT_EQ(debugPrint("Tag", 0, "%s", longText.c_str()), 2047);
    EXPECT_EQ(debugPrint(0, "%s", ""), 0);
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "100%d" + std::string(2047, 'x'));
}

namespace {
std::string g_seen;
void seeLine(int level, const char* text) { g_seen += std::to_string(level) + ":" + text; }
}  // namespace

TEST(DebugPrint, ObserverSeesEveryMessageAndChangesNothingPrinted) {
    g_seen.clear();
    EXPECT_EQ(setDebugPrintObserver(&seeLine), nullptr);
    testing::internal::CaptureStdout();
    EXPECT_EQ(debugPrint(3, "held %s %d\n", "back", 3), 0);
    EXPECT_EQ(debugPrint("Tag", 0, "%s", "shown"), 5);
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "shown");
    // Setting an observer returns the one before it. Taking it out here also keeps later tests
    // from writing to g_seen.
    EXPECT_EQ(setDebugPrintObserver(nullptr), &seeLine);
    debugPrint(3, "not seen\n");
    EXPECT_EQ(g_seen, "3:held back 3\n0:shown");
}
