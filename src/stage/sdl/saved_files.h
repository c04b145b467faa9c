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

// Whether another page of the game (a second tab) holds the folder, so that this one must not
// write in it: the browser's lock on it went to the other. Never on the desktop, where the
// folder's own lock tells.
bool platformDataFolderHeldElsewhere();

// Why the last copy to lasting storage failed, in the storage's words (a full quota, a refused
// database); "" once a copy succeeds, and always on the desktop.
std::string platformPersistProblem();

}  // namespace stage::sdl
