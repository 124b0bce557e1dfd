// The plug-in's only exported symbol: the factory the program resolves by name.

#include "format.h"

extern "C" Q_DECL_EXPORT Dozuzivging *showMsg() {
  return new qx230::Format;
}
