#pragma once

#include <string>

namespace stage::sdl {

// Where the files the game keeps between runs live when the platform decides it: in the
// browser, a folder the page keeps in its IndexedDB storage (mounted and loaded before the game
// starts); on the desktop nothing is decided here and this is empty.
std::string platformDataFolder();

// Copies what was written in that folder to lasting storage, in the background: the browser
// keeps the folder in memory until told. Nothing to do on the desktop.
void persistDataFolder();

}  // namespace stage::sdl
