// SPDX-License-Identifier: MIT
// host [--local] PLUGIN...: loads each plugin (with RTLD_GLOBAL, or with
// --local RTLD_LOCAL), calls each one's plugin_show, a line each, then each
// one's plugin_throw, and catches the Complex it throws, a line each.
#include <complex-demo/Complex.h>
#include <dlfcn.h>

#include <iostream>
#include <string_view>
#include <vector>

namespace {
using Function = void (*)();

// POSIX defines dlsym's result as convertible to a function pointer.
Function find(void* plugin, const char* name) {
  return reinterpret_cast<Function>(dlsym(plugin, name));  // NOLINT
}
}  // namespace

int main(int argc, char** argv) {
  int first = 1;
  int mode = RTLD_GLOBAL;
  if (argc > 1 && std::string_view(argv[1]) == "--local") {
    first = 2;
    mode = RTLD_LOCAL;
  }
  std::vector<Function> shows;
  std::vector<Function> throws;
  for (int i = first; i < argc; ++i) {
    void* plugin = dlopen(argv[i], RTLD_NOW | mode);
    if (plugin == nullptr) {
      std::cerr << dlerror() << '\n';
      return 1;
    }
    shows.push_back(find(plugin, "plugin_show"));
    throws.push_back(find(plugin, "plugin_throw"));
    if (shows.back() == nullptr || throws.back() == nullptr) {
      std::cerr << argv[i] << " lacks plugin_show or plugin_throw\n";
      return 1;
    }
  }
  for (const Function show : shows) {
    show();
    std::cout << '\n';
  }
  for (const Function raise : throws) {
    try {
      raise();
      std::cout << "nothing thrown\n";
    } catch (const complex_demo::Complex& caught) {
      std::cout << "caught ";
      caught.display();
      std::cout << '\n';
    } catch (...) {
      std::cout << "not caught as a Complex\n";
    }
  }
  return 0;
}
