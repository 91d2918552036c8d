// The counterfort's calculation: the twins' shared definitions compiled for its class.
#define MURUS_PREFAB_COUNTERFORT
#include "jisuan_prefab.cpp"
