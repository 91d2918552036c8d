// A library the loader tests open: it counts its calls in its own static
// storage, so a fresh count on every call shows that it was freed in between.
namespace {
int g_calls = 0;
}

extern "C" __attribute__((visibility("default"))) int Probe_Add(void* arg) {
  ++g_calls;
  if (arg) *static_cast<int*>(arg) += 40;
  return g_calls;
}
