#include "benchchart.h"

void runSurfaceBench()
{
}
