// A small world for the list windows' tests: the scripted backend, one solid colour per kind
// of picture, and a text check on the drawing page.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "commands/geometry.h"
#include "platform/scripted.h"
#include "state/routines.h"
#include "state/state.h"

namespace lt {

constexpr uint32_t kWin = 0xFF000010;  // window pictures: near black, so text reads exactly
constexpr uint32_t kBar = 0xFF0000F0;
constexpr uint32_t kUp = 0xFF00F000, kDown = 0xFF00F010;
constexpr uint32_t kName1 = 0xFF101080, kName2 = 0xFF801010;
constexpr uint32_t kCity1 = 0xFF108010, kCity2 = 0xFF801080;
constexpr uint32_t kBelong1 = 0xFF208020, kNoKingdom = 0xFF202080;
constexpr uint32_t kId1 = 0xFF404000, kId2 = 0xFF400040;
constexpr uint32_t kFlag = 0xFFC0C000;
constexpr uint32_t kFace = 0xFFC000C0;
constexpr uint32_t kCard = 0xFF000020;
// PicStudy[set][flag]
constexpr uint32_t kStudy[3][2] = {{0, 0}, {0xFF300000, 0xFF300030}, {0xFF003000, 0xFF003030}};
constexpr uint32_t kWhite = 0xFFFFFFFF;
constexpr uint32_t kPink = 0xFFCF75AA;

// A zeroed state, a black screen and a solid picture behind every handle the windows draw.
void FreshWindows();

// GeSha g: adult of kingdom k (0 free), staying in city c.
void MakeGeSha(int g, int k, int idKind, int c);

// Fills a list table with the given ids and sets the counts as a freshly opened list.
void FillGeSha(std::initializer_list<int> ids);
void FillRange(Table<ListEntry, 108>& t, int count);
void FillRange(Table<ListEntry, 64>& t, int count);
void FillRange(Table<ListEntry, 30>& t, int count);

void Pointer(int x, int y);

uint32_t Drawn(int x, int y);

// True when `text` printed at (x,y) in `colour` lights exactly the pixels of that colour in
// its cells now.
::testing::AssertionResult TextAt(int x, int y, const std::string& text, uint32_t colour = kWhite);

// The colour the next print would use, read back from a glyph printed off the windows.
uint32_t TextColourInForce();

}  // namespace lt
