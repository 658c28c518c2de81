/*
 * Creates groups without bands and frees the bands they own.
 */
#include "engine/Group.h"

namespace engine {

Group::Group() = default;
Group::~Group() = default;

} // namespace engine
