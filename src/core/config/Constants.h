#pragma once

/// The "authType" and "authAction" codes of "user/connect".
namespace Constants {

inline constexpr auto AUTHTYPE_EMAIL = "e";
inline constexpr auto AUTHTYPE_FACEBOOK = "f";
inline constexpr auto AUTHTYPE_PHONE = "p";
inline constexpr auto AUTHTYPE_APPLE = "a";
inline constexpr auto AUTHACTION_SIGN_UP = "signUp";
inline constexpr auto AUTHACTION_SIGN_IN = "signIn";

} // namespace Constants
