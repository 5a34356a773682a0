// The main routine is one state machine over named steps: each step does its work and names
// the step to continue at in NextStep; RunGame dispatches until the program ends.
#pragma once

// Every step once, in its number order: its name and its routine. The enum, the routines'
// declarations, the dispatch and the names are all made from this one list.
#define TOL_STEPS(X)                                                                     \
    X(Title, TitleStep)                 /* the title screen and its prompt */            \
    X(StartMenu, StartMenuStep)         /* entered with the fade-in of its background */ \
    X(StartMenuLoop, StartMenuLoopStep) /* entered straight into its polling loop */     \
    X(EraChoice, EraChoiceStep)                                                          \
    X(KingdomChoice, KingdomChoiceStep)                                                  \
    X(NewGame, NewGameStep) /* new-game set-up */                                        \
    X(TurnStart, TurnStart)                                                              \
    X(TurnFrame, TurnFrame)                                                              \
    X(PlayerLoop, PlayerLoop) /* one frame of the player's turn */                       \
    X(ComputerTurn, ComputerTurn)                                                        \
    X(EndOfTurn, EndOfTurn)                                                              \
    X(SystemMenu, SystemMenu)                                                            \
    X(SaveWindow, SaveWindowStep)             /* the save window (in play) */            \
    X(LoadWindowInGame, LoadWindowInGameStep) /* opened from the system menu */          \
    X(LoadWindowStart, LoadWindowStartStep)   /* opened from the start menu */           \
    X(QuitConfirm, QuitConfirm)               /* the quit question */                    \
    X(Ending, EndingStep)                     /* the victory ending */                   \
    X(GameOver, GameOverStep)                 /* the message of a lost game */           \
    X(InfoMenu, InfoMenuStep)                 /* the information menu's drop-down */

enum class Step {
#define TOL_STEP_ENUM(name, routine) name,
    TOL_STEPS(TOL_STEP_ENUM)
#undef TOL_STEP_ENUM
        None,  // no step named: a fault, the game stops with a failure code
};

#define TOL_STEP_ROUTINE(name, routine) void routine();
TOL_STEPS(TOL_STEP_ROUTINE)
#undef TOL_STEP_ROUTINE

extern Step NextStep;     // the step to run next
extern Step CurrentStep;  // the step running now

// Runs the step NextStep names, then the steps each names in turn. The game ends inside a
// step (rt_end); a step that names no next step is reported and ends the program with a
// failure code.
void RunSteps();
// Runs one step's routine.
void RunStep(Step step);
// The step's name as listed above ("PlayerLoop").
const char* StepName(Step step);

// The routine command button 1 to 11 runs in the player's frame; nullptr for any other.
using CommandRoutine = void (*)();
CommandRoutine CommandOfButton(int button);
