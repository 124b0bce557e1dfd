#ifndef HELIADA_RESOURCES_H
#define HELIADA_RESOURCES_H

// True when the images under ":/bilder/" are linked into the program.
bool heliadaResourcesAvailable();

#endif // HELIADA_RESOURCES_H
