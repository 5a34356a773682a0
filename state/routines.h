// Every routine of the game, by subsystem. None takes parameters or returns a result: a caller
// sets the shared state a routine reads (state.h), calls it, and reads what it leaves behind.
#pragma once

// ---- screen and interface framework (interface/) ----
void PollMouse();
void RefreshMainScreen();
void Pause100ms();
void Pause150ms();
void Pause1500ms();
void DrawMapBase();       // background, map and owners' flags
void DrawMap();           // the base with the player's king and ally marks
void DrawMapScreen();     // the map with the kingdom panel and the season bar
void DrawContestScene();  // the war screen with both fighters' panels and figures
void DrawKingAndAllyMarks();
void DrawCityHover();
void DrawKingdomPanel();
void DrawSeasonBar();
void DrawCmdButtons();
void DrawMsgMenu();
void DrawSysMenu();
void ShowDialog();
void ShowMsgBox();
void DrawCmd12Win();
void DrawIfMeetingWin();
void DrawIfAsFriendWin();
void DrawIfKingDecideWin();
void DrawIfGameOverWin();
void DrawIfBackToBeginWin();
void FadeOutScreen();
void FadeInScreen();

// ---- game set-up, data and ending (setup/) ----
void LoadEraData();
void ReloadGeShaPics();  // the era's faces (face 100 too) and name pictures, after a load
void DrawTitleScreen();
void DrawBeginScreen();
void DrawStorySelect();
void DrawEraMap();
void DrawSelectTheKingWin();
void DrawSaveWin();
void DrawLoadWin();
void PlayEnding();     // the closing talk, the fade and the closing picture's scroll
void FadeOutEnding();  // the closing picture fades to black

// ---- game flow (flow/) ----
void RunGame();
void StartUp();            // start-up up to the city table
void LoadFixedPictures();  // every picture that does not depend on the era
void Cmd1Work();
void Cmd2Alliance();
void Cmd3Meeting();
void Cmd4Attack();
void Cmd5Search();
void Cmd6Lesson();
void Cmd7Study();
void Cmd8Study();
void Cmd9Study();
void Cmd10Recruit();
void Cmd11MoveKing();
void RunPlayerBattle();
void ReadSlotHeads();
void WriteSaveFile();
void ReadSaveFile();

// ---- command windows (commands/) ----
void DrawCmd1GeShaWin();
void DrawCmd1CityWin();
void DrawCmd2KingdomWin();
void DrawCmd3KingdomWin();
void DrawCmd6GeShaWin();
void DrawCmd7GeShaWin();
void DrawCmd8GeShaWin();
void DrawCmd9GeShaWin();
void DrawCmd10GeShaWin();
void DrawCmd11CityWin();
void DrawAttackTeamWin();
void DrawDefendTeamWin();
void DrawGeShaListWin();
void DrawGeShaMsgWin();
void DrawCityListWin();
void DrawKingdomListWin();

// ---- war (war/) ----
void PickStartPoint();
void PickAtkPoint();
void DrawWarScreen();
void FadeMapToWar();
void FadeWarToMap();
void DrawAttackTeamList();
void DrawDefendTeamList();
void DrawAtkGeShaPanel();
void DrawDefGeShaPanel();
void DrawAtkPose();
void DrawDefPose();
void DrawAtkActBar();
void DrawDefActBar();
void DrawWarTooltips();
void ResolveBattleAuto();
