#pragma once

namespace quorvel {

// The two method channels between the application library and the host.
inline constexpr char windowChannelName[] = "com.lumora.platform/window";
inline constexpr char secureSessionChannelName[] = "com.lumora.platform/secure_session";

} // namespace quorvel
