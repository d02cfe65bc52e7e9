// SPDX-License-Identifier: MIT
// host PLUGIN...: loads each plugin with RTLD_GLOBAL, then calls each one's
// plugin_show, a line each.
#include <dlfcn.h>

#include <iostream>
#include <vector>

int main(int argc, char** argv) {
  using Show = void (*)();
  std::vector<Show> shows;
  for (int i = 1; i < argc; ++i) {
    void* plugin = dlopen(argv[i], RTLD_NOW | RTLD_GLOBAL);
    if (plugin == nullptr) {
      std::cerr << dlerror() << '\n';
      return 1;
    }
    // POSIX defines dlsym's result as convertible to a function pointer.
    shows.push_back(reinterpret_cast<Show>(dlsym(plugin, "plugin_show")));  // NOLINT
    if (shows.back() == nullptr) {
      std::cerr << argv[i] << " has no plugin_show\n";
      return 1;
    }
  }
  for (const Show show : shows) {
    show();
    std::cout << '\n';
  }
  return 0;
}
