#include "content/screens.h"

namespace content::screens {

void add_lists(Pictures&, const Words&) {}

}  // namespace content::screens
