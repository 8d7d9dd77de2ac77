// The least that a game on these libraries can cost: an empty window with a GLES 3 context that only clears and
// swaps. tools/bench/window.sh measures it beside the game, so that the game's own share of launching stands apart
// from the machine's.
//
// It says on its standard output when its first picture was shown, counted as the game counts it, and then clears
// and swaps thirty times a second until it is closed or stopped.
#include <GLES3/gl3.h>
#include <SDL.h>
#include <time.h>
#include <unistd.h>

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <utility>

namespace {

volatile std::sig_atomic_t stopped = 0;

/// Seconds since the kernel started the process, the time spent loading libraries included.
double SecondsSinceProcessStart() {
  char line[1024] = {};
  FILE* stat = std::fopen("/proc/self/stat", "r");
  if (!stat) return -1;
  const size_t length = std::fread(line, 1, sizeof line - 1, stat);
  std::fclose(stat);
  line[length] = '\0';
  // The program's name, in parentheses, may hold spaces; the start is the 20th field after it.
  const char* field = std::strrchr(line, ')');
  for (int i = 0; field && i < 20; ++i) field = std::strchr(field + 1, ' ');
  if (!field) return -1;
  timespec sinceBoot{};
  clock_gettime(CLOCK_BOOTTIME, &sinceBoot);
  const double started = std::strtod(field + 1, nullptr) / static_cast<double>(sysconf(_SC_CLK_TCK));
  return static_cast<double>(sinceBoot.tv_sec) + static_cast<double>(sinceBoot.tv_nsec) * 1e-9 - started;
}

}  // namespace

int main(int, char**) {
  std::signal(SIGTERM, [](int) { stopped = 1; });
  SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
  if (SDL_Init(SDL_INIT_VIDEO) != 0) {
    std::fprintf(stderr, "there is no display: %s\n", SDL_GetError());
    return EXIT_FAILURE;
  }
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
  // The game's own frame buffer, so that both pay for the same pixels.
  for (const SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE}) {
    SDL_GL_SetAttribute(channel, 8);
  }
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
  SDL_Window* window = SDL_CreateWindow("floor", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, 1280, 720,
                                        SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE);
  SDL_GLContext context = window ? SDL_GL_CreateContext(window) : nullptr;
  if (!context) {
    std::fprintf(stderr, "no OpenGL ES 3.0: %s\n", SDL_GetError());
    return EXIT_FAILURE;
  }
  bool shown = false;
  while (!stopped) {
    for (SDL_Event event; SDL_PollEvent(&event);) {
      if (event.type == SDL_QUIT) stopped = 1;
    }
    glClearColor(0.1f, 0.1f, 0.12f, 1);
    glClear(GL_COLOR_BUFFER_BIT);
    SDL_GL_SwapWindow(window);
    if (!std::exchange(shown, true)) {
      std::printf("showed its first frame %.0f ms after the process started\n", SecondsSinceProcessStart() * 1000);
      std::fflush(stdout);
    }
    SDL_Delay(33);
  }
  SDL_GL_DeleteContext(context);
  SDL_DestroyWindow(window);
  SDL_Quit();
  return EXIT_SUCCESS;
}
