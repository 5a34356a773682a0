// A small world for the screen framework's tests: the scripted backend, solid-colour
// pictures made on the fly, and helpers to read back what was drawn.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <string>

#include "platform/runtime.h"
#include "platform/scripted.h"
#include "state/routines.h"
#include "state/state.h"
#include "support/temp_folder.h"

namespace fx {

// Colours of the solid pictures (opaque unless a test says otherwise).
constexpr uint32_t kBG = 0xFF203040;      // in-game background
constexpr uint32_t kMap = 0xFF305020;     // the big map
constexpr uint32_t kPanel = 0xFF000000;   // kingdom panel: black, so printed text reads exactly
constexpr uint32_t kSeason = 0xFF000001;  // season pictures: near black for the same reason
constexpr uint32_t kMsgUp = 0xFF60A0A0, kSysUp = 0xFFA060A0;
constexpr uint32_t kMsgDown = 0xFF307070, kSysDown = 0xFF703070;
constexpr uint32_t kMsgMenu = 0xFF101060, kSysMenu = 0xFF601010;
constexpr uint32_t kMsgItem = 0xFF1010F0, kSysItem = 0xFFF01010;
constexpr uint32_t kLabel = 0xFFE0E000;  // city labels
constexpr uint32_t kStartBG = 0xFF808080, kTitle = 0xFF4080C0;
constexpr uint32_t kDialog = 0xFF000002;  // dialog panels and message boxes: near black
constexpr uint32_t kQuestion = 0xFF000003;

// Entity colours: kingdom k's flag, face g, names by colour set.
uint32_t FlagColour(int k);
uint32_t FaceColour(int g);
uint32_t GsNameColour(int set, int g);
uint32_t BelongToColour(int set, int k);
uint32_t CityNameColour(int set, int c);
uint32_t SkillNameColour(int s);
uint32_t MarkColour(int entry);

class Screen : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // A picture of one colour, w x h pixels, written as PNG and loaded (cached by colour and size).
    Pic Solid(uint32_t argb, int w = 800, int h = 600);
    // Gives every picture of the in-game screen, the menus, dialogs, messages and question
    // windows a solid picture.
    void UseSolidPictures();
    // Four cities in a row with boxes of 20x20 and a small world: kingdoms 1-4, GeSha 1-8.
    void UseSmallWorld();

    testsupport::TempFolder dir_{"tol-interface"};
};

uint32_t Drawn(int x, int y);  // a pixel of the drawing page
uint32_t Shown(int x, int y);  // a pixel of the shown page

// True when `text` printed at (x,y) would light exactly the pixels that are white now in its
// cells (the cells' other pixels may hold anything but white). Draws on the drawing page.
::testing::AssertionResult TextAt(int x, int y, const std::string& text);

}  // namespace fx
