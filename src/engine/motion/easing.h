#pragma once

namespace engine {

/// The shape of a change over time. "Back" overshoots a little; "elastic" springs to rest.
enum class Ease { Linear, Out, BackIn, BackOut, BackInOut, ElasticOut };

/// Maps the share of the time that has passed to the share of the way. 0 gives 0 and 1 gives 1.
float eased(Ease ease, float time);

}  // namespace engine
