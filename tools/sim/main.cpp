// dwelkin-sim: plays series at a table without a window.
#include <cstdio>

int main() {
  std::puts("dwelkin-sim: no series to play yet");
  return 0;
}
