#pragma once
// The login screen.
#include <memory>

class Image;

class LoginScreen {
public:
    static bool isWaiting;   // a login request is waiting for its answer
    static std::shared_ptr<Image> logoImage;   // switched with the language; none when missing
};
