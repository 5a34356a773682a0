// The shared game state: one plain structure of fixed-size tables and variables, zeroed at
// start-up and kept for the life of the program. Every routine of the game reads and writes
// it directly; none takes parameters or returns a result.
#pragma once

#include <cmath>
#include <cstdint>

#include "platform/runtime.h"

using Int = int16_t;  // counters, flags and table fields: arithmetic keeps the low 16 bits
using Real = double;  // money, values, abilities, the year

// A table with fixed bounds 0..Hi. An index outside them raises "Subscript out of range"
// and the access goes to element 0, as the runtime does for every array.
template <class T, int Hi>
struct Table {
    T v[Hi + 1];
    T& operator[](int i) {
        if (i < 0 || i > Hi) [[unlikely]] {
            rt_error(kErrSubscript);
            return v[0];
        }
        return v[i];
    }
    const T& operator[](int i) const { return const_cast<Table&>(*this)[i]; }
    static constexpr int kHi = Hi;
};

// INT of a real: the floor (INT(-0.5) is -1).
inline Real INT(Real x) { return std::floor(x); }
// A real stored into an integer: nearest, ties to even; the low 16 bits are kept.
inline Int RoundToInt(Real x) { return static_cast<Int>(static_cast<int64_t>(std::nearbyint(x))); }
// A random whole number from lo to hi, both included: floor(r * (hi - lo + 1)) + lo.
inline Int RandomFromTo(int lo, int hi) {
    return static_cast<Int>(INT(rt_rnd() * (hi - lo + 1)) + lo);
}

struct CityRecord {
    Int Owner;
    Real Value;
    Int FlagX, FlagY;
    Int HitX1, HitY1, HitX2, HitY2;
    Int MarkX, MarkY;
    Int EraMarkX, EraMarkY;
    Table<Int, 6> Neighbour;  // Neighbour[1..6]; 0 = no further neighbour
};

struct GeShaRecord {
    Int Role;
    Int Age;
    Int Kingdom;
    Int IdKind;  // 0 none, 1 king, 2 retainer
    Int City;
    Int Loyalty;
    Int Hp;
    Int Fatigue;
    Table<Real, 3> Ability;  // Ability[1..3]
    Table<Int, 12> Skill;    // Skill[1..12]: 1-9 contest skills, 10-12 study skills
    Int Adult;
    Int Met;
    Int ActedThisTurn;
    Int InTeam;
};

struct KingdomRecord {
    Int King;
    Int CityCount;
    Int GeShaCount;
    Real Money;
    Int Alive;
    Int Ally;
    Real AllyUntilYear;
    Real AllyUntilMonth;
};

struct ListEntry {
    Int Id;
    Int Picked;
};

struct SaveSlotSummary {
    Int Year;  // 0 = empty slot
    Int Month;
    Int Kingdom;
    Int GeShaCount;
    Int CityCount;
};

using Pic = int32_t;  // a picture handle: 0 never loaded, -1 failed load

constexpr int kCities = 64;
constexpr int kGeSha = 108;
constexpr int kKingdoms = 30;
constexpr int kSlots = 5;
// Face and name pictures are numbered beyond the GeSha: face 100 is the era's own.
constexpr int kGeShaPictures = 110;

// Whether a number names an entry of the City, GeSha or Kingdom table (0 names none).
inline bool IsCity(int c) { return c >= 1 && c <= kCities; }
inline bool IsGeSha(int g) { return g >= 1 && g <= kGeSha; }
inline bool IsKingdom(int k) { return k >= 1 && k <= kKingdoms; }

struct GameState {
    // ---- tables ----
    Table<CityRecord, kCities> City;
    Table<GeShaRecord, kGeSha> GeSha;
    Table<KingdomRecord, kKingdoms> Kingdom;
    Table<ListEntry, kGeSha> GeShaList;
    Table<ListEntry, kCities> CityList;
    Table<ListEntry, kKingdoms> KingdomList;
    Table<SaveSlotSummary, kSlots> SaveSlotInfo;

    // ---- screen, scenario and calendar ----
    int32_t ScreenImage;
    Real MouseX, MouseY;
    Int Era;
    Int PlayerKingdom;
    Int PlayerKing;
    Int TurnKingdom;
    Real Year;
    Int Month;
    Int Season;

    // ---- interface ----
    Table<Int, 12> CmdEnabled;
    Table<Int, 12> CmdDone;
    Int CmdHover;
    Int MenuHover;
    Int ListFirst, ListLast, ListCount, ListSel;
    Int HoverOn;
    Int DialogId;
    Int MsgBoxId;
    Int DialogDone, MsgBoxDone;
    Real DelayStart;
    Int FadeScreen;  // 1 map screen, 2 start background, 3 title
    Int BlinkAlpha, BlinkDir;
    Int SaveSlot;  // the slot the save and load windows write or read; never stored

    // ---- turn bookkeeping ----
    Int TurnGeShaCount;
    Int IdleGeShaCount;
    Int WorkableGeShaCount;
    Int RecruitableGeShaCount;
    Int CanAttack;
    Int NoAllyCandidate;
    Int AliveKingdomCount;
    Int TurnMsgPending;
    Int AllyCheckKingdom;

    // ---- values of the player's and the computer's actions ----
    Int PickedGeSha, PickedCity;
    Real WorkMoney;
    Int WorkHpGain, WorkFatigueGain;
    Int AllyTarget, AllyProposalRoll;
    Int MeetTarget, MeetingRoll;
    Int LoyaltyGain, LoyaltyLoss;
    Int FoundGeSha;
    Int RecruitGeSha, RecruitRoll;
    Int MoveCity;
    Int LessonGeSha, LessonGroup, LessonSkill, LessonRoll, LessonPossible, LessonRoll2;
    Int StudyRelief, StudyFee;

    // ---- study picks of commands 7, 8 and 9 ----
    Table<Int, 4> Study10Pick, Study11Pick, Study12Pick;
    Table<Int, 4> Study10PickCopy, Study11PickCopy, Study12PickCopy;
    Int Study10Count, Study11Count, Study12Count;
    Int Study10HasKing, Study11HasKing, Study12HasKing;
    Int Study10HasTeacher, Study11HasTeacher, Study12HasTeacher;
    Int Study10Teacher, Study11Teacher, Study12Teacher;
    Int Study10TeacherSlot, Study11TeacherSlot, Study12TeacherSlot;
    Int Study10Shown, Study11Shown, Study12Shown;

    // ---- computer kingdom's turn ----
    Int CpuDice;
    Int CpuCanAttack;
    Int CityFound, AllyTargetFound, AtkStartFound, AtkTargetFound;
    Int NoAllyTarget;
    Int AllyRoll;
    Int CpuRecruited, CpuRecruitRoll;
    Int CpuStudyRoll;
    Int AtkNeighbourSlot;
    Int TeamDrawCount, RandomGeSha;

    // ---- battles ----
    Int StartCity, TargetCity;
    Table<Int, 3> PickTeam, PickTeamCopy;
    Int PickCount, UnpickSlot;
    Int AtkCost;
    Int AtkKingdom, DefKingdom;
    Table<Int, 3> AtkTeam, DefTeam;
    Int AtkAlive, DefAlive;
    Int AtkFighter, DefFighter;
    Int AtkScore, DefScore;
    Int ContestStat;
    Int ContestTopic;
    Int AtkPose, DefPose;
    Int AtkSkillBtn, DefSkillBtn;
    Int SweetZoneX, FightIconX, FightIconY;
    Real IconStepTime, IconStepTimer;
    Int OpponentPower;
    Int ScoreDone;
    Int HpLoss;
    Table<Int, 3> ShownTeam;
    Int AtkFighterFound, AtkFighterSlot, DefFighterFound, DefFighterSlot;

    // ---- ending and loops ----
    Table<Int, 3> EndTalkGeSha;
    Int TenShuX;
    Int LoopI, LoopJ;

    // ---- picture handles: single pictures ----
    Pic PicBGInGame, PicBigMap, PicShowTheFAWin;
    Pic PicMsgButtonUp, PicSysButtonUp, PicMsgButtonDown, PicSysButtonDown;
    Pic PicMsgMenu, PicMsgItemSquare;
    Pic PicUpArrow, PicDownArrow;
    Pic PicMsgWin1, PicMsgWin1Bar, PicMsgWin2, PicMsgWin2Bar, PicMsgWin3, PicMsgWin3Bar;
    Pic PicGeShaMsgWin;
    Pic PicSysMenu, PicSysItemSquare;
    Pic PicLoadWin, PicSaveWin, PicUsed, PicUnused;
    Pic PicStartBG, PicStorySelect, PicSelectTheKingWin;
    Pic PicCmd1Win1, PicCmd1Bar1, PicCmd1Win2, PicCmd1Bar2;
    Pic PicCmd2Win, PicCmd2Bar, PicCmd3Win, PicCmd3Bar;
    Pic PicStartPointMsg, PicAtkPointMsg;
    Pic PicCmd4Win1, PicCmd4Win2, PicCmd4Win3, PicCmd4Bar;
    Pic PicTheBattle, PicATKGeShaMsg, PicDEFGeShaMsg, PicATKBlood, PicDEFBlood;
    Pic PicWarBG, PicActBar, PicSweetZone, PicFightIcon;
    Pic PicCmd6Win, PicCmd6Bar, PicCmd7Win, PicCmd7Bar, PicCmd8Win, PicCmd9Win;
    Pic PicCmd10Win, PicCmd10Bar, PicCmd11Win, PicCmd11Bar, PicCmd12Win;
    Pic PicIfMeeting, PicIfAsFriend, PicIfKingDecideWin, PicIfGameOverWin, PicIfBackToBegin;
    Pic PicTitle, PicBeginWin, PicTenShu;

    // ---- picture handles: arrays ----
    Table<Pic, kCities> PicCityLabel;
    Table<Pic, 5> PicMark;
    Table<Pic, kKingdoms> PicFlag;
    Table<Pic, 4> PicSeason;
    Table<Table<Pic, kCities>, 2> PicCityName;    // [colour 1-2][city]
    Table<Table<Pic, kKingdoms>, 2> PicBelongTo;  // [colour 1-2][kingdom 0-30]
    Table<Table<Pic, 2>, 2> PicID;                // [colour 1-2][rank 0-2]
    Table<Pic, 9> PicSkillName;
    Table<Table<Pic, 1>, 2> PicStudy;  // [colour 1-2][0 lacking, 1 having]
    Table<Pic, 12> PicSkillLabel;
    Table<Table<Pic, 2>, 12> PicCmdButton;  // [button 1-12][state 0-2]
    Table<Pic, kGeShaPictures> PicFace;
    Table<Pic, 4> PicSysS;
    Table<Pic, 4> PicStory;
    Table<Pic, 4> PicSysMap;
    Table<Pic, 6> PicATK;
    Table<Pic, 6> PicDEF;
    Table<Pic, 3> PicSay;
    Table<Pic, 9> PicSkillButton;
    Table<Pic, 6> PicRoleLabel;
    Table<Pic, 100> PicDialog;
    Table<Pic, 100> PicMsgBox;
    Table<Table<Pic, kGeShaPictures>, 3> PicGsName;  // [colour 0-3][GeSha 0-110]
};

// The one copy of the game state.
extern GameState G;

// Sets every variable and table of the game state to zero.
void ClearGameState();
