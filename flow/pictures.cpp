// The fixed picture set: every picture that does not depend on the era, loaded once at
// start-up (718 loads) and never released.
#include <iterator>
#include <string>
#include <string_view>

#include "platform/runtime.h"
#include "state/routines.h"
#include "state/state.h"

namespace {

// A number joined into a picture name keeps the blank of its number-to-text form:
// "Pics\Flags\Flag" 7 ".png" names Pics\Flags\Flag 7.png.
std::string Num(int n) { return rt_str_integer(n); }

// Every picture in the fixed set goes through this one call, so a change of loader or of name
// handling is made here.
Pic Load(const std::string& name) { return rt_load_image(name); }

// Lets one loop fill sixty-nine separately named fields of G: each entry pairs a GameState member
// with the file that fills it.
struct SinglePicture {
    // A pointer to a GameState member, applied to G with .* when loading.
    Pic GameState::*handle;
    // Passed as written: some names carry ".png" and others none, and the runtime is given exactly
    // this text.
    const char* file;
};

// clang-format off
constexpr SinglePicture kSingles[] = {
    {&GameState::PicBGInGame, "Pics\\BGs\\BGInGame"},
    {&GameState::PicBigMap, "Pics\\Maps\\BigMapInGame.png"},
    {&GameState::PicShowTheFAWin, "Pics\\Msgs\\ShowTheFAWin"},
    {&GameState::PicMsgButtonUp, "Pics\\System\\MsgButtonUp"},
    {&GameState::PicSysButtonUp, "Pics\\System\\SysButtonUp"},
    {&GameState::PicMsgButtonDown, "Pics\\System\\MsgButtonDown"},
    {&GameState::PicSysButtonDown, "Pics\\System\\SysButtonDown"},
    {&GameState::PicMsgMenu, "Pics\\System\\MsgMenu"},
    {&GameState::PicMsgItemSquare, "Pics\\System\\MsgItemSquare.png"},
    {&GameState::PicUpArrow, "Pics\\System\\UpArrow"},
    {&GameState::PicDownArrow, "Pics\\System\\DownArrow"},
    {&GameState::PicMsgWin1, "Pics\\System\\MsgWin1"},
    {&GameState::PicMsgWin1Bar, "Pics\\System\\MsgWin1Bar"},
    {&GameState::PicMsgWin2, "Pics\\System\\MsgWin2"},
    {&GameState::PicMsgWin2Bar, "Pics\\System\\MsgWin2Bar"},
    {&GameState::PicMsgWin3, "Pics\\System\\MsgWin3"},
    {&GameState::PicMsgWin3Bar, "Pics\\System\\MsgWin3Bar"},
    {&GameState::PicGeShaMsgWin, "Pics\\System\\GeShaMsgWin"},
    {&GameState::PicSysMenu, "Pics\\System\\SysMenu"},
    {&GameState::PicSysItemSquare, "Pics\\System\\SysItemSquare.png"},
    {&GameState::PicLoadWin, "Pics\\System\\LoadWin"},
    {&GameState::PicSaveWin, "Pics\\System\\SaveWin"},
    {&GameState::PicUsed, "Pics\\System\\Used"},
    {&GameState::PicUnused, "Pics\\System\\Unused"},
    {&GameState::PicStartBG, "Pics\\System\\StartBG"},
    {&GameState::PicStorySelect, "Pics\\System\\StorySelect.png"},
    {&GameState::PicSelectTheKingWin, "Pics\\System\\SelectTheKingWin"},
    {&GameState::PicCmd1Win1, "Pics\\InGame\\Cmd1\\Cmd1Win1"},
    {&GameState::PicCmd1Bar1, "Pics\\InGame\\Cmd1\\Cmd1Bar1"},
    {&GameState::PicCmd1Win2, "Pics\\InGame\\Cmd1\\Cmd1Win2"},
    {&GameState::PicCmd1Bar2, "Pics\\InGame\\Cmd1\\Cmd1Bar2"},
    {&GameState::PicCmd2Win, "Pics\\InGame\\Cmd2\\Cmd2Win"},
    {&GameState::PicCmd2Bar, "Pics\\InGame\\Cmd2\\Cmd2Bar"},
    {&GameState::PicCmd3Win, "Pics\\InGame\\Cmd3\\Cmd3Win"},
    {&GameState::PicCmd3Bar, "Pics\\InGame\\Cmd3\\Cmd3Bar"},
    {&GameState::PicStartPointMsg, "Pics\\InGame\\Cmd4\\StartPointMsg.png"},
    {&GameState::PicAtkPointMsg, "Pics\\InGame\\Cmd4\\AtkPointMsg.png"},
    {&GameState::PicCmd4Win1, "Pics\\InGame\\Cmd4\\Cmd4Win1"},
    {&GameState::PicCmd4Win2, "Pics\\InGame\\Cmd4\\Cmd4Win2"},
    {&GameState::PicCmd4Win3, "Pics\\InGame\\Cmd4\\Cmd4Win3"},
    {&GameState::PicCmd4Bar, "Pics\\InGame\\Cmd4\\Cmd4Bar"},
    {&GameState::PicTheBattle, "Pics\\InGame\\Cmd4\\TheBattle.png"},
    {&GameState::PicATKGeShaMsg, "Pics\\InGame\\Cmd4\\ATK-GeShaMsg"},
    {&GameState::PicDEFGeShaMsg, "Pics\\InGame\\Cmd4\\DEF-GeShaMsg"},
    {&GameState::PicATKBlood, "Pics\\InGame\\Cmd4\\ATK-Blood"},
    {&GameState::PicDEFBlood, "Pics\\InGame\\Cmd4\\DEF-Blood"},
    {&GameState::PicWarBG, "Pics\\InGame\\Cmd4\\WarBG"},
    {&GameState::PicActBar, "Pics\\InGame\\Cmd4\\ActBar"},
    {&GameState::PicSweetZone, "Pics\\InGame\\Cmd4\\SweetZone"},
    {&GameState::PicFightIcon, "Pics\\InGame\\Cmd4\\FightIcon.png"},
    {&GameState::PicCmd6Win, "Pics\\InGame\\Cmd6\\Cmd6Win"},
    {&GameState::PicCmd6Bar, "Pics\\InGame\\Cmd6\\Cmd6Bar"},
    {&GameState::PicCmd7Win, "Pics\\InGame\\Cmd7\\Cmd7Win"},
    {&GameState::PicCmd7Bar, "Pics\\InGame\\Cmd7\\Cmd7Bar"},
    {&GameState::PicCmd8Win, "Pics\\InGame\\Cmd8\\Cmd8Win"},
    {&GameState::PicCmd9Win, "Pics\\InGame\\Cmd9\\Cmd9Win"},
    {&GameState::PicCmd10Win, "Pics\\InGame\\Cmd10\\Cmd10Win"},
    {&GameState::PicCmd10Bar, "Pics\\InGame\\Cmd10\\Cmd10Bar"},
    {&GameState::PicCmd11Win, "Pics\\InGame\\Cmd11\\Cmd11Win"},
    {&GameState::PicCmd11Bar, "Pics\\InGame\\Cmd11\\Cmd11Bar"},
    {&GameState::PicCmd12Win, "Pics\\InGame\\Cmd12\\Cmd12Win"},
    {&GameState::PicIfMeeting, "Pics\\InGame\\CPU\\IfMeeting"},
    {&GameState::PicIfAsFriend, "Pics\\InGame\\CPU\\IfAsFriend"},
    {&GameState::PicIfKingDecideWin, "Pics\\System\\IfKingDecideWin"},
    {&GameState::PicIfGameOverWin, "Pics\\System\\IfGameOverWin"},
    {&GameState::PicIfBackToBegin, "Pics\\System\\IfBackToBegin"},
    {&GameState::PicTitle, "Pics\\System\\Title"},
    {&GameState::PicBeginWin, "Pics\\System\\BeginWin"},
    {&GameState::PicTenShu, "Pics\\TheEnd\\TenShu"},
};
// clang-format on
static_assert(std::size(kSingles) == 69);

// Each entry writes only the member its pointer names.
void LoadSingles() {
    for (const SinglePicture& p : kSingles) G.*p.handle = Load(p.file);
}

// Most tables start at index 1. PicBelongTo, PicID and PicStudy start at 0, as do PicATK and
// PicDEF, because their files are numbered or named from 0.
void LoadArrays() {
    // One label per city, 1 to kCities.
    for (int k = 1; k <= kCities; ++k)
        G.PicCityLabel[k] = Load("Pics\\Labels\\CityLabels\\CityLabel" + Num(k) + ".png");
    // Five marks, S 1 to S 5 with the number's blank.
    for (int k = 1; k <= 5; ++k) G.PicMark[k] = Load("Pics\\CitySelect\\S" + Num(k) + ".png");
    // One flag per kingdom, 1 to kKingdoms.
    for (int k = 1; k <= kKingdoms; ++k) G.PicFlag[k] = Load("Pics\\Flags\\Flag" + Num(k) + ".png");
    // Indexed as G.Season counts: the calendar sets 1 at month 1, 2 at 4, 3 at 7 and 4 at 10,
    // matching this order.
    G.PicSeason[1] = Load("Pics\\Seasons\\Spring");
    G.PicSeason[2] = Load("Pics\\Seasons\\Summer");
    G.PicSeason[3] = Load("Pics\\Seasons\\Auturm");
    G.PicSeason[4] = Load("Pics\\Seasons\\Winter");
    // Two colour sets, each with a name for every city: 2 × kCities loads.
    for (int c = 1; c <= 2; ++c)
        for (int k = 1; k <= kCities; ++k)
            G.PicCityName[c][k] =
                Load("Pics\\Chars\\City-names\\color" + Num(c) + "\\CITY" + Num(k) + ".png");
    // Index 0 is loaded too, so each colour holds kKingdoms + 1 pictures, from FA 0 upward.
    for (int c = 1; c <= 2; ++c)
        for (int k = 0; k <= kKingdoms; ++k)
            G.PicBelongTo[c][k] =
                Load("Pics\\Chars\\Belongto\\color" + Num(c) + "\\FA" + Num(k) + ".png");
    // Three pictures per colour, 0 to 2: six loads.
    for (int c = 1; c <= 2; ++c)
        for (int k = 0; k <= 2; ++k)
            G.PicID[c][k] = Load("Pics\\Chars\\IDs\\color" + Num(c) + "\\ID" + Num(k) + ".png");
    // Nine skill names, 1 to 9.
    for (int k = 1; k <= 9; ++k)
        G.PicSkillName[k] = Load("Pics\\Chars\\Skill-names\\skill" + Num(k) + ".png");
    // Two per colour, study 0 and study 1.
    for (int c = 1; c <= 2; ++c)
        for (int k = 0; k <= 1; ++k)
            G.PicStudy[c][k] =
                Load("Pics\\Chars\\Study\\color" + Num(c) + "\\study" + Num(k) + ".png");
    // These names take no ".png".
    for (int k = 1; k <= 12; ++k)
        G.PicSkillLabel[k] = Load("Pics\\Labels\\SkillLabels\\SkillLabel" + Num(k));
    // The state is part of the folder name, not a joined number.
    static const char* const kButtonFolders[3] = {"status 0", "status 1", "pointstatus"};
    // Twelve buttons in three states, 36 loads. For k = 4 and s = 2 the name is
    // Pics\InGame\CmdButtons\pointstatus\CmdButton 4.png, with the folder picked by s and the
    // blank from Num.
    for (int k = 1; k <= 12; ++k)
        for (int s = 0; s <= 2; ++s)
            G.PicCmdButton[k][s] = Load(std::string("Pics\\InGame\\CmdButtons\\") +
                                        kButtonFolders[s] + "\\CmdButton" + Num(k) + ".png");
    // Face 100 depends on the era and comes with it.
    for (int k = 1; k <= kGeShaPictures; ++k)
        if (k != 100) G.PicFace[k] = Load("Pics\\Faces\\Face" + Num(k));
    // Four each, indexed 1 to 4, the same count as the era buttons.
    for (int k = 1; k <= 4; ++k) G.PicSysS[k] = Load("Pics\\System\\S" + Num(k));
    for (int k = 1; k <= 4; ++k) G.PicStory[k] = Load("Pics\\System\\Story" + Num(k));
    for (int k = 1; k <= 4; ++k) G.PicSysMap[k] = Load("Pics\\System\\Map" + Num(k) + ".png");
    static const char* const kPoses[7] = {"Normal", "Cry",   "Angry", "Laugh",
                                          "Sing",   "Dance", "Fail"};
    // All seven poses, 0 to 6, for the attacker; the defender set below takes the same names.
    for (int k = 0; k <= 6; ++k)
        G.PicATK[k] = Load(std::string("Pics\\InGame\\Cmd4\\ATK-") + kPoses[k] + ".png");
    for (int k = 0; k <= 6; ++k)
        G.PicDEF[k] = Load(std::string("Pics\\InGame\\Cmd4\\DEF-") + kPoses[k] + ".png");
    // Only poses 1 to 3 have a speech picture. For example, k = 2 loads SayAngry.png, and "Normal"
    // at index 0 gets none.
    for (int k = 1; k <= 3; ++k)
        G.PicSay[k] = Load(std::string("Pics\\InGame\\Cmd4\\Say") + kPoses[k] + ".png");
    // Nine skill buttons, again without an extension.
    for (int k = 1; k <= 9; ++k)
        G.PicSkillButton[k] = Load("Pics\\Buttons\\SkillButtons\\SkillButton" + Num(k));
    // Written out with their blanks; the index is not the file's number.
    static const char* const kRoleLabels[7] = {nullptr, "9", "2", "3", "4", "5", "10"};
    // The loop starts at 1, so the null entry at index 0 is never read. For example, k = 1 loads
    // rolelabel 9.
    for (int k = 1; k <= 6; ++k)
        G.PicRoleLabel[k] =
            Load(std::string("Pics\\Labels\\RoleLabels\\rolelabel ") + kRoleLabels[k]);
}

// A run of pictures whose names end in a plain running number: "Dialog1-1" ... "Dialog1-5".
struct PictureRun {
    // The first table index the run fills.
    int firstId;
    int step;  // the next id of the run (2 for the score messages, whose odd ids are copies)
    // The text the file number is appended to.
    const char* prefix;
    // Inclusive bounds of the file numbers.
    int firstFile, lastFile;
};

// Appends numbers with std::to_string, which adds no blank, unlike Num. The id advances by step
// while the file number counts up. For example, {48, 2, ..., 4, 11} fills ids 48, 50, ..., 62 from
// files 4 to 11, so the last id is firstId + step × (lastFile − firstFile).
void LoadRun(Table<Pic, 100>& table, const PictureRun& run) {
    int id = run.firstId;
    for (int n = run.firstFile; n <= run.lastFile; ++n, id += run.step)
        table[id] = Load(run.prefix + std::to_string(n));
}

// clang-format off
constexpr PictureRun kDialogRuns[] = {
    {1, 1, "Pics\\InGame\\Cmd1\\Dialog1-", 1, 5},    {6, 1, "Pics\\InGame\\Cmd3\\Dialog3-", 1, 3},
    {9, 1, "Pics\\InGame\\Cmd5\\Dialog5-", 1, 5},    {14, 1, "Pics\\InGame\\Cmd6\\Dialog6-", 1, 8},
    {22, 1, "Pics\\InGame\\Cmd7\\Dialog7-", 1, 2},   {24, 1, "Pics\\InGame\\Cmd8\\Dialog8-", 1, 2},
    {26, 1, "Pics\\InGame\\Cmd9\\Dialog9-", 1, 2},   {28, 1, "Pics\\InGame\\Cmd10\\Dialog10-", 1, 6},
    {34, 1, "Pics\\InGame\\Cmd2\\Dialog2-", 1, 10},  {44, 1, "Pics\\InGame\\Cmd4\\Dialog4-", 1, 13},
    {57, 1, "Pics\\InGame\\CPU\\CPUDialog", 1, 2},   {60, 1, "Pics\\TheEnd\\EndTalk", 1, 8},
};
// clang-format on

void LoadDialogs() {
    // The twelve runs cover ids 1 to 58 and 60 to 67. The CPU run ends at 58 and the ending talk
    // starts at 60, leaving 59 open.
    for (const PictureRun& run : kDialogRuns) LoadRun(G.PicDialog, run);
    // The one id between the runs, with no extension.
    G.PicDialog[59] = Load("Pics\\System\\Thanksforplaying");
}

// clang-format off
constexpr PictureRun kMessageRuns[] = {
    {1, 1, "Pics\\InGame\\Cmd1\\MsgBox1-", 1, 4},    {5, 1, "Pics\\InGame\\Cmd3\\MsgBox3-", 1, 4},
    {9, 1, "Pics\\InGame\\Cmd5\\MsgBox5-", 1, 4},    {13, 1, "Pics\\InGame\\Cmd11\\MsgBox11-", 1, 1},
    {14, 1, "Pics\\InGame\\Cmd6\\MsgBox6-", 1, 4},   {19, 1, "Pics\\InGame\\Cmd7\\MsgBox7-", 1, 4},
    {24, 1, "Pics\\InGame\\Cmd7\\MsgBox7-", 5, 5},   {27, 1, "Pics\\InGame\\Cmd8\\MsgBox8-", 1, 2},
    {33, 1, "Pics\\InGame\\Cmd9\\MsgBox9-", 1, 2},   {37, 1, "Pics\\InGame\\Cmd10\\MsgBox10-", 1, 1},
    {38, 1, "Pics\\InGame\\Cmd2\\MsgBox2-", 1, 2},
    // 42 and 43 load the files of 19 and 20 a second time, into handles of their own.
    {42, 1, "Pics\\InGame\\Cmd7\\MsgBox7-", 1, 2},   {44, 1, "Pics\\InGame\\Cmd4\\MsgBox4-", 1, 3},
    {48, 2, "Pics\\InGame\\Cmd4\\MsgBox4-", 4, 11},  {64, 1, "Pics\\InGame\\Cmd4\\MsgBox4-", 12, 20},
    {74, 1, "Pics\\InGame\\Cmd4\\MsgBox4-", 21, 22}, {84, 1, "Pics\\TheEnd\\EndMsg", 1, 7},
};
// clang-format on

// Messages that show the very picture of another: {id, the id whose handle it takes}.
// clang-format off
constexpr int kMessageCopies[][2] = {
    {18, 6},  {23, 6},  {29, 6},  {35, 6},  {25, 19}, {31, 19}, {26, 20},
    {32, 20}, {77, 20}, {30, 24}, {36, 24}, {47, 46}, {49, 48}, {51, 50},
    {53, 52}, {55, 54}, {57, 56}, {59, 58}, {61, 60}, {63, 62}, {73, 72},
};
// clang-format on
static_assert(std::size(kMessageCopies) == 21);

// The runs, the nine single loads and the copies together give every id from 1 to 90 a handle. For
// example, 18 is no run's id and comes only from the copy of 6.
void LoadMessages() {
    // The run for file 5 of MsgBox7 fills only id 24. The step-2 run leaves the odd ids 49 to 63
    // for the copies.
    for (const PictureRun& run : kMessageRuns) LoadRun(G.PicMsgBox, run);
    // These ids fall outside every run and are loaded by name, without an extension.
    G.PicMsgBox[40] = Load("Pics\\InGame\\SysMsg\\NotMyTurnMsg");
    G.PicMsgBox[41] = Load("Pics\\InGame\\SysMsg\\MyTurnMsg");
    G.PicMsgBox[76] = Load("Pics\\InGame\\CPU\\CPUFriendMsg");
    G.PicMsgBox[78] = Load("Pics\\System\\SaveOver");
    G.PicMsgBox[79] = Load("Pics\\System\\LoadOver");
    G.PicMsgBox[80] = Load("Pics\\System\\WelcomeMsg");
    G.PicMsgBox[81] = Load("Pics\\System\\GameOver");
    G.PicMsgBox[82] = Load("Pics\\TheEnd\\NewKing");
    G.PicMsgBox[83] = Load("Pics\\TheEnd\\Celebrate");
    // Must come after the runs: every source (6, 19, 20, 24, 46, 48 to 62 even, 72) is a loaded
    // run id and never itself a copy target, so the order inside the table does not matter. The
    // two ids then share one handle rather than loading the file again.
    for (const auto& copy : kMessageCopies) G.PicMsgBox[copy[0]] = G.PicMsgBox[copy[1]];
}

}  // namespace

// A picture that cannot be loaded keeps an invalid handle silently; drawing it reports.
void LoadFixedPictures() {
    // The four loaders fill separate tables, so only the order inside LoadMessages matters; their
    // order here changes nothing.
    LoadSingles();
    LoadArrays();
    LoadDialogs();
    LoadMessages();
}
