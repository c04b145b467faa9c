/* For the Partners browser build: scripts/web-deps includes this in SDL's
   src/video/emscripten/SDL_emscriptenopengles.c and makes it the video driver's
   eglGetProcAddress.

   Emscripten's own eglGetProcAddress finds any of its WebGL functions by name, so linking it
   keeps the JavaScript of all some 160 of them in the page, whichever the program calls. SDL's
   GLES2 renderer binds its functions directly in this build (__SDL_NOGETPROCADDR__), and the
   only names SDL's video core still asks for are the three below (the context's extensions and
   attributes). Any other name is a function SDL can do without: it is given NULL, as an EGL
   without the extension would give. */

static void* EGLAPIENTRY Partners_GLES_GetProcAddress(const char* name) {
    if (SDL_strcmp(name, "glGetString") == 0) {
        return (void*)glGetString;
    }
    if (SDL_strcmp(name, "glGetIntegerv") == 0) {
        return (void*)glGetIntegerv;
    }
    if (SDL_strcmp(name, "glGetError") == 0) {
        return (void*)glGetError;
    }
    return NULL;
}
