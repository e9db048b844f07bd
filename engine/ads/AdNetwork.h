// The network that served an ad, as the ad events report it. Palomir serves only its own house
// ads, so there is one.
#pragma once

namespace engine {

enum class AdNetwork { House };

}  // namespace engine
