// The war screen's tests: the scripted backend with single-colour pictures whose colours
// tell what was drawn where, and a world made of the generated game folder for frames a
// person looks at.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <string>

#include "interface/geometry.h"
#include "platform/runtime.h"
#include "platform/scripted.h"
#include "state/routines.h"
#include "state/state.h"
#include "support/temp_folder.h"

namespace wt {

// Colours of the solid pictures; every one opaque.
constexpr uint32_t kBlack = 0xFF000000u;
constexpr uint32_t kWhite = 0xFFFFFFFFu;
constexpr uint32_t kWarBG = 0xFF402010u, kBattle = 0xFF403010u;
constexpr uint32_t kAtkFrame = 0xFF104020u, kDefFrame = 0xFF201040u;
constexpr uint32_t kAtkBlood = 0xFFC01010u, kDefBlood = 0xFF10C0C0u;
constexpr uint32_t kActBar = 0xFF303030u, kSweetZone = 0xFF30F030u;
constexpr uint32_t kListWin = 0xFF101020u, kBar = 0xFF505070u;
constexpr uint32_t kTeamWin1 = 0xFF102010u, kTeamWin3 = 0xFF201010u;
constexpr uint32_t kArrowUp = 0xFF0000A0u, kArrowDown = 0xFF0000B0u;
constexpr uint32_t kBGInGame = 0xFF203040u, kMap = 0xFF305020u, kSeason = 0xFF000001u;
constexpr uint32_t kStartPrompt = 0xFF606000u, kAtkPrompt = 0xFF606010u;
constexpr uint32_t kKingdomPanel = 0xFF000002u, kMsgBox = 0xFF000003u;

uint32_t FlagColour(int k);
uint32_t FaceColour(int g);
uint32_t GsNameColour(int set, int g);
uint32_t BelongToColour(int set, int k);
uint32_t FigureColour(bool atk, int pose);
uint32_t SayColour(int pose);
uint32_t SkillButtonColour(int k);
uint32_t RoleLabelColour(int r);
uint32_t StudyColour(int set, int flag);
uint32_t MarkColour(int entry);
uint32_t CityLabelColour(int c);

uint32_t Drawn(int x, int y);
uint32_t Shown(int x, int y);
// Paints the whole drawing page one colour.
void Clear(uint32_t argb = kBlack);

// True when `text` printed at (x,y) lights exactly the pixels that are white in its cells.
::testing::AssertionResult TextAt(int x, int y, const std::string& text);
// True when every pixel of r on the drawing page has colour c.
::testing::AssertionResult Filled(const Rect& r, uint32_t c);

class WarTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    Pic Solid(uint32_t argb, int w = 800, int h = 600);
    // Every picture the war routines and the map draw, one colour each.
    void UseSolidPictures();
    // Kingdoms 1-4 with kings 1-4, GeSha 1-8 (5-8 retainers of kingdom 1), four cities.
    void UseSmallWorld();
    // Asserts that no runtime error report was raised.
    void ExpectNoErrors();

    testsupport::TempFolder dir_{"tol-war"};
};

// The generated game folder with every picture loaded and era 1's data, the player holding
// kingdom `player`.
void UseGameFolder(int player);
// Saves the drawing page (copied to the shown page first) when TOL_SHOTS names a folder.
void Shot(const std::string& name);

}  // namespace wt
