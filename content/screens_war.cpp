#include "content/screens.h"

namespace content::screens {

void add_war(Pictures&, const Words&) {}

}  // namespace content::screens
