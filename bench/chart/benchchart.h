#ifndef BENCHCHART_H
#define BENCHCHART_H

// Prints "name: value" lines for the 3-D part of the chart benchmark.
void runSurfaceBench();
// Prints "name: value" lines for the chart PDF of a week.
void runPdfBench();

#endif // BENCHCHART_H
