#pragma once

#include "Soundtrack.h"
#include "Stage.h"
#include "Timing.h"

/// Something said in a speech bubble and heard as babble.
struct Line
{
    double from;
    double to;
    QString text;
    QPointF speaker;
    double pitch;
};

/// One cartoon.
struct Clip
{
    QString name;
    double seconds;
    void (*paint)(Stage &, Time);
    void (*score)(Soundtrack &);
    QList<Line> lines;
};

Clip yogaClass();
Clip bananaPeel();
Clip sneeze();
Clip highDive();

Clip operaHen();
Clip catAndMug();
Clip snailRace();
