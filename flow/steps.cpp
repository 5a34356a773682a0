/*
 * Turns a Step into its routine call or its name, both switches built from the TOL_STEPS list;
 * None runs nothing.
 */
#include "flow/steps.h"

Step NextStep = Step::Title;
Step CurrentStep = Step::None;

void RunStep(Step step) {
    switch (step) {
#define TOL_STEP_CASE(name, routine) \
    case Step::name: routine(); break;
        TOL_STEPS(TOL_STEP_CASE)
#undef TOL_STEP_CASE
        case Step::None: break;
    }
}

const char* StepName(Step step) {
    switch (step) {
#define TOL_STEP_NAME(name, routine) \
    case Step::name: return #name;
        TOL_STEPS(TOL_STEP_NAME)
#undef TOL_STEP_NAME
        case Step::None: return "None";
    }
    // Reached only for a value outside the listed steps.
    return "unknown";
}
