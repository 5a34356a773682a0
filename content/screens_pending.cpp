// Placeholder so the generator links before the screens exist; the real one overrides it.
#include "content/generate.h"

namespace content {

__attribute__((weak)) void generate_screens(const Context&) {}

}  // namespace content
