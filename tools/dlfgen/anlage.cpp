// The simulated installation behind dlfgen: a solar collector loading a
// 300-litre tank, an auxiliary heater for its top, hot-water draws, outdoor
// temperature and sunshine following season, day and weather, plus optional
// further sensors and outputs of a heating circuit. A simple two-node model,
// stepped at most one minute at a time, good enough to look like a real
// controller's logging.

#include "dlfgen.h"

#include <QtMath>

#include <cmath>

namespace dlfgen {

namespace {

enum Base {
  Kollektor,
  SpeicherOben,
  SpeicherUnten,
  Vorlauf,
  Ruecklauf,
  Aussen,
  Solarpumpe,
  Nachheizung,
  Waermemenge,
  Status,
  Betriebsstunden,
  Solarleistung,
  Durchfluss,
  ErtragGesamt,
  BaseCount
};

const int kExtraKinds = 6;

constexpr quint32 qRgb(int r, int g, int b) {
  return quint32(r) << 16 | quint32(g) << 8 | quint32(b);
}

Channel make(const QString &name, const QString &unit, qint8 type, quint16 divisor, bool active,
             quint32 rgb) {
  Channel c;
  c.name = name;
  c.unit = unit;
  c.type = type;
  c.divisor = divisor;
  c.active = active;
  c.input = type != 0;
  c.red = int((rgb >> 16) & 0xFF);
  c.green = int((rgb >> 8) & 0xFF);
  c.blue = int(rgb & 0xFF);
  return c;
}

// splitmix64: small, fast and the same on every platform.
class Rng {
public:
  explicit Rng(quint64 seed) : s(seed) {}
  quint64 next() {
    quint64 z = (s += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
  }
  double uniform() { return double(next() >> 11) * (1.0 / 9007199254740992.0); }
  // Sum of four uniforms: close enough to a normal distribution, no libm involved.
  double normal() { return (uniform() + uniform() + uniform() + uniform() - 2.0) * 1.7320508075688772; }

private:
  quint64 s;
};

double relax(double v, double target, double dt, double tau) {
  return v + (target - v) * (1.0 - std::exp(-dt / tau));
}

// Seconds since 2010-01-01 00:00 UTC of the last Sunday of a month at 01:00 UTC.
qint64 lastSundayUtc(int year, int month) {
  QDate d(year, month, QDate(year, month, 1).daysInMonth());
  d = d.addDays(-(d.dayOfWeek() % 7));
  return QDate(2010, 1, 1).daysTo(d) * 86400 + 3600;
}

enum FaultKind {
  SensorOpen,
  SensorStuck,
  SensorJump,
  NoFlow,
  PumpOff,
  PumpOn,
  PumpCycle,
  StoreMax,
  AuxOn,
  MeterBack,
  MeterStuck,
  Gap,
  BadSum,
  FaultKindCount
};

const char *const faultNames[FaultKindCount] = {
    "sensor_open", "sensor_stuck", "sensor_jump", "no_flow",     "pump_off", "pump_on", "pump_cycle",
    "store_max",   "aux_on",       "meter_back",  "meter_stuck", "gap",      "badsum"};

} // namespace

QStringList faultKinds() {
  QStringList k;
  for (const char *n : faultNames)
    k << QString::fromLatin1(n);
  return k;
}

Fault parseFault(const QString &text, QString *error) {
  Fault f;
  error->clear();
  const qsizetype at = text.indexOf(QLatin1Char('@'));
  if (at <= 0) {
    *error = QStringLiteral("a fault reads KIND@DAY[ HH:MM][+HOURS]: %1").arg(text);
    return f;
  }
  f.kind = text.left(at).trimmed();
  if (!faultKinds().contains(f.kind)) {
    *error = QStringLiteral("unknown fault kind %1 (known: %2)")
                 .arg(f.kind, faultKinds().join(QStringLiteral(", ")));
    return f;
  }
  QString rest = text.mid(at + 1).trimmed();
  const qsizetype plus = rest.indexOf(QLatin1Char('+'));
  if (plus >= 0) {
    bool ok = false;
    f.hours = rest.mid(plus + 1).toDouble(&ok);
    if (!ok || !(f.hours > 0) || f.hours > 24 * 400) {
      *error = QStringLiteral("a fault lasts a positive number of hours: %1").arg(text);
      return f;
    }
    rest = rest.left(plus).trimmed();
  }
  const QStringList teile = rest.split(QLatin1Char(' '), Qt::SkipEmptyParts);
  QDate tag = QDate::fromString(teile.value(0), Qt::ISODate);
  if (!tag.isValid())
    tag = QDate::fromString(teile.value(0), QStringLiteral("dd.MM.yyyy"));
  const QTime zeit = teile.size() > 1 ? QTime::fromString(teile[1], QStringLiteral("hh:mm")) : QTime(0, 0);
  if (!tag.isValid() || !zeit.isValid() || teile.size() > 2) {
    *error = QStringLiteral("a fault needs a day yyyy-MM-dd or dd.MM.yyyy and a time hh:mm: %1").arg(text);
    return f;
  }
  f.start = QDateTime(tag, zeit, Qt::UTC);
  return f;
}

QVector<Channel> channels(const Options &o) {
  const bool v300 = o.version == 300;
  const QString grad = QStringLiteral("\u00B0C");
  QVector<Channel> c;
  c << make(QStringLiteral("Kollektor"), grad, 1, 10, true, qRgb(255, 106, 0))
    << make(QStringLiteral("Speicher oben"), grad, 1, 10, true, qRgb(255, 0, 4))
    << make(QStringLiteral("Speicher unten"), grad, 1, 10, true, qRgb(0, 85, 255))
    << make(QStringLiteral("Vorlauf"), grad, 1, 10, false, qRgb(255, 0, 251))
    << make(QStringLiteral("R\u00FCcklauf"), grad, 1, 10, false, qRgb(66, 183, 255))
    << make(QStringLiteral("Au\u00DFentemperatur"), grad, 1, 10, false, qRgb(128, 189, 29))
    << make(QStringLiteral("Solarpumpe"), QStringLiteral("%"), 0, 1, true, qRgb(255, 179, 0))
    << make(QStringLiteral("Nachheizung"), QStringLiteral("%"), 0, 1, false, qRgb(170, 0, 255))
    << make(QStringLiteral("W\u00E4rmemenge"), QStringLiteral("kWh"), 2, 10, true, qRgb(0, 85, 127))
    << make(QStringLiteral("Status"), QString(), 4, 1, true, qRgb(85, 170, 127))
    << make(QStringLiteral("Betriebsstunden Solarpumpe"), QStringLiteral("h"), 3, 1, false, qRgb(170, 85, 0))
    << make(QStringLiteral("Solarleistung"), QStringLiteral("W"), 1, 1, false, qRgb(170, 170, 0))
    << make(QStringLiteral("Durchfluss"), QStringLiteral("l/h"), v300 ? 6 : 1, 1, false, qRgb(85, 255, 127))
    << make(QStringLiteral("Solarertrag gesamt"), QStringLiteral("kWh"), v300 ? 7 : 2, 1, false,
            qRgb(170, 170, 127));
  // The newer controllers log the power in steps of 10 W.
  if (v300)
    c[Solarleistung].multiplier = 10;
  c[Status].functions = {{0, QStringLiteral("Standby")},         {1, QStringLiteral("Solarbetrieb")},
                         {2, QStringLiteral("Nachheizung")},     {3, QStringLiteral("Solar + Nachheizung")},
                         {4, QStringLiteral("Kollektorschutz")}, {5, QStringLiteral("Speichermaximum")},
                         {6, QStringLiteral("Frostschutz")}};
  static const char *const extraNames[kExtraKinds] = {"Heizkreis Vorlauf", "Raum",   "Heizkreispumpe",
                                                      "Zirkulation",       "Kessel", "Mischer"};
  static const quint32 extraColours[kExtraKinds] = {qRgb(200, 40, 40),  qRgb(40, 160, 40), qRgb(40, 40, 200),
                                                    qRgb(160, 40, 160), qRgb(120, 60, 0),  qRgb(0, 140, 140)};
  for (int i = BaseCount; i < o.channels; ++i) {
    const int kind = (i - BaseCount) % kExtraKinds;
    const int group = (i - BaseCount) / kExtraKinds;
    QString name = QString::fromLatin1(extraNames[kind]);
    if (group > 0)
      name += QStringLiteral(" %1").arg(group + 1);
    const bool output = kind == 2 || kind == 5;
    c << make(name, output ? QStringLiteral("%") : grad, output ? 0 : 1, output ? 1 : 10, false,
              extraColours[kind]);
  }
  c.resize(o.channels);
  return c;
}

struct Generator::State {
  explicit State(const Options &opt)
      : o(opt), ch(channels(opt)), weather(opt.seed), defects(opt.seed ^ 0xD1F6E7A5C3B29180ull),
        day(opt.start) {}

  Options o;
  QVector<Channel> ch;
  Rng weather;
  Rng defects;
  QDate day;      // the next day to produce
  qint64 utc = 0; // next sample, seconds since 2010-01-01 00:00 UTC
  int summerYear = 0;
  qint64 summerStart = 0, summerEnd = 0;

  // Weather of the day and of the moment.
  double cloudDay = 0.4, warmDay = 0.0, cloud = 0.4, drawFactor = 1.0;
  // Installation.
  double tOut = 8, tColl = 10, tTop = 50, tBot = 35, tFlow = 25, tReturn = 25;
  bool pump = false, aux = false, overheat = false, frost = false;
  double speed = 0, flow = 0, power = 0;
  double meter = 0, total = 0, runSeconds = 0;
  QVector<double> extra; // state of each extra channel
  int gapStart = -1, gapEnd = -1;
  // Injected faults: their spans in wall-clock seconds since 2010-01-01, the
  // wall clock of the sample being made and what each fault latched.
  struct Span {
    int kind;
    qint64 from, to;
  };
  QVector<Span> faultSpans;
  qint64 wallNow = 0;
  bool active[FaultKindCount] = {};
  bool stuckLatched = false;
  double stuckValue = 0;

  void updateFaults() {
    std::fill(std::begin(active), std::end(active), false);
    for (const Span &sp : std::as_const(faultSpans))
      if (wallNow >= sp.from && wallNow < sp.to)
        active[sp.kind] = true;
    if (active[SensorStuck] && !stuckLatched)
      stuckValue = std::round(tColl * 10) / 10;
    stuckLatched = active[SensorStuck];
  }

  qint64 offset(qint64 u) {
    if (!o.dst)
      return 3600;
    const int year = QDate(2010, 1, 1).addDays(u / 86400).year();
    if (year != summerYear) {
      summerYear = year;
      summerStart = lastSundayUtc(year, 3);
      summerEnd = lastSundayUtc(year, 10);
    }
    return (u >= summerStart && u < summerEnd) ? 7200 : 3600;
  }

  void beginDay() {
    const int doy = day.dayOfYear();
    const double season = std::cos(2 * M_PI * (doy - 15) / 365.0); // 1 in winter, -1 in summer
    const double target = qBound(0.0, 0.35 + 0.25 * season + (weather.uniform() - 0.5) * 0.9, 1.0);
    cloudDay = 0.5 * cloudDay + 0.5 * target;
    warmDay = 0.7 * warmDay + 2.0 * weather.normal();
    drawFactor = 0.6 + 0.8 * weather.uniform();
    gapStart = gapEnd = -1;
    // Defects come from their own stream, so they never change the weather.
    const double g = defects.uniform(), len = defects.uniform(), at = defects.uniform();
    if (g < o.gapRate) {
      const int minutes = 10 + int(len * 230);
      gapStart = int(at * (86400 - minutes * 60));
      gapEnd = gapStart + minutes * 60;
    }
  }

  void simulate(double dt, double hours, int doy, qint64 off) {
    // Sun at 50 degrees north, 10 degrees east.
    const double decl = qDegreesToRadians(23.44) * std::sin(2 * M_PI * (284 + doy) / 365.0);
    const double solarHour = hours - (off - 3600) / 3600.0 - 0.33;
    const double w = qDegreesToRadians(15.0 * (solarHour - 12));
    const double lat = qDegreesToRadians(50.0);
    const double sinh = std::sin(lat) * std::sin(decl) + std::cos(lat) * std::cos(decl) * std::cos(w);
    const double dtMin = dt / 60.0;
    cloud = qBound(
        0.0, cloud + 0.05 * (cloudDay - cloud) * dtMin + 0.08 * weather.normal() * std::sqrt(dtMin), 1.0);
    const double irr = sinh > 0 ? 1050.0 * std::pow(sinh, 1.15) * (1.0 - 0.8 * cloud) : 0.0;

    const double mean = 9.0 - 9.5 * std::cos(2 * M_PI * (doy - 20) / 365.0) + warmDay;
    const double amp = 3.0 + 5.0 * (1.0 - cloudDay);
    tOut = relax(tOut, mean + amp * std::sin(2 * M_PI * (hours - 9) / 24), dt, 3600);

    // Controller: solar pump with hysteresis, collector and tank protection,
    // frost protection; it sees the collector through its sensor.
    const double sensor = active[SensorStuck] ? stuckValue : tColl;
    if (sensor > 120 && !active[StoreMax])
      overheat = true;
    else if (sensor < 110)
      overheat = false;
    if (sensor < 4)
      frost = true;
    else if (sensor > 6)
      frost = false;
    const bool tankFull = tTop >= 88 && !active[StoreMax];
    if (!pump && sensor > tBot + 7 && !overheat && !tankFull)
      pump = true;
    else if (pump && (sensor < tBot + 3 || overheat || tankFull))
      pump = false;
    if (active[SensorOpen] || active[PumpOff])
      pump = frost = false;
    speed = pump ? qBound(30.0, std::round(30 + (sensor - tBot - 3) * 8), 100.0) : (frost ? 30.0 : 0.0);
    if (active[PumpOn]) {
      pump = true;
      speed = 100;
    } else if (active[PumpCycle]) {
      pump = (wallNow / 120) % 2 == 0;
      frost = false;
      speed = pump ? 100 : 0;
    }
    const bool running = pump || frost;
    // A pump that runs without moving the fluid (air, blocked): no flow.
    const bool moving = running && !active[NoFlow];
    flow = moving ? qMax(0.0, speed * 4 + 2 * weather.normal()) : 0.0;

    const bool daytime = hours >= 5 && hours < 22;
    if (aux && (tTop >= 55 || !daytime))
      aux = false;
    else if (!aux && tTop < 45 && daytime)
      aux = true;
    if (active[AuxOn])
      aux = true;

    // Collector field of 5 m2: its gain goes into the fluid while the pump
    // runs; standing still it heats up to its stagnation temperature.
    double gain = qMax(0.0, 5.0 * (0.75 * irr - 3.5 * (tColl - tOut)));
    // A pump forced on at night carries heat out: the collector loses it.
    if (active[PumpOn])
      gain = 5.0 * (0.75 * irr - 3.5 * (tColl - tOut));
    if (moving) {
      const double carry = qMax(1.0, flow) * 1.04; // W per kelvin of the fluid stream
      tColl = relax(tColl, tBot + 1 + gain / carry, dt, 120);
    } else {
      tColl = relax(tColl, tOut + 0.16 * irr, dt, 600);
    }
    tFlow = moving ? relax(tFlow, tColl - 1.5, dt, 60) : relax(tFlow, 18 + 0.3 * (tBot - 18), dt, 1800);
    tReturn = moving ? relax(tReturn, tBot + 0.8, dt, 60) : relax(tReturn, 18 + 0.25 * (tBot - 18), dt, 1800);
    power = moving ? qMax(0.0, flow * 1.04 * (tFlow - tReturn)) : 0.0;

    // Tank of 2 x 150 litres.
    const double half = 150.0 * 4186.0;
    tBot += 0.75 * power * dt / half;
    tTop += 0.25 * power * dt / half;
    // The heating rod's own limiter opens at 95 °C.
    if (aux && tTop < 95)
      tTop += 9000.0 * dt / half;
    double litresPerMin = 0;
    if ((hours >= 6.5 && hours < 6.85) || (hours >= 19 && hours < 19.5))
      litresPerMin = 8 * drawFactor;
    else if (hours >= 12 && hours < 12.15)
      litresPerMin = 5 * drawFactor;
    const double share = qMin(1.0, litresPerMin * dtMin / 150.0);
    tBot += (12 - tBot) * share;
    tTop += (tBot - tTop) * share * 0.5;
    tTop -= (tTop - 20) * 2.0 * dt / half;
    tBot -= (tBot - 20) * 1.5 * dt / half;
    tTop += (tBot - tTop) * dt / 72000.0;
    if (tBot > tTop)
      tTop = tBot = (tTop + tBot) / 2;

    // A meter with swapped sensors counts the heat backwards.
    if (active[MeterBack])
      meter -= power * dt / 3.6e6;
    else if (!active[MeterStuck])
      meter += power * dt / 3.6e6;
    total += power * dt / 3.6e6;
    if (running)
      runSeconds += dt;

    for (int i = 0; i < extra.size(); ++i) {
      const int kind = i % kExtraKinds, group = i / kExtraKinds;
      const bool heating = tOut < 15 && daytime;
      double &v = extra[i];
      switch (kind) {
      case 0: // heating circuit flow, weather-compensated
        v = relax(v, heating ? 20 + (20 - tOut) * 0.9 + 2 * group : 22 + 0.2 * (tOut - 15), dt, 900);
        break;
      case 1: // room
        v = relax(v, qBound(18.0, 21 + 0.3 * group + (heating ? 0.5 : 0.15 * (tOut - 15)), 27.0), dt, 7200);
        break;
      case 2: // heating circuit pump
        v = heating ? qBound(30.0, 40 + (15 - tOut) * 3, 100.0) : 0.0;
        break;
      case 3: // hot-water circulation return
        v = (hours >= 6 && hours < 22) ? relax(v, tTop - 4 - group, dt, 300) : relax(v, 24, dt, 3600);
        break;
      case 4: // boiler
        v = aux ? relax(v, 70 + group, dt, 300) : relax(v, 20, dt, 3600);
        break;
      default: // mixer
        v = heating ? qBound(0.0, std::round((20 + (20 - tOut) * 0.9 - 20) * 2.5), 100.0) : 0.0;
        break;
      }
    }
  }

  // Physical value of channel i at the moment (with sensor noise).
  double value(int i) {
    const double noise = 0.04 * weather.normal();
    switch (i) {
    case Kollektor:
      if (active[SensorOpen])
        return 999.9;
      if (active[SensorStuck])
        return stuckValue;
      return tColl + noise;
    case SpeicherOben:
      return tTop + noise;
    case SpeicherUnten:
      if (active[SensorJump] && (wallNow / 60) % 7 == 0)
        return tBot + 40 + noise;
      return tBot + noise;
    case Vorlauf:
      return tFlow + noise;
    case Ruecklauf:
      return tReturn + noise;
    case Aussen:
      return tOut + noise;
    case Solarpumpe:
      return speed;
    case Nachheizung:
      return aux ? 100 : 0;
    case Waermemenge:
      // The register has 16 bits of 0.1 kWh: it starts again from 0.
      return std::fmod(qMax(0.0, meter), 3276.8);
    case Status:
      if (overheat)
        return 4;
      if (tTop >= 88)
        return 5;
      if (frost)
        return 6;
      return pump ? (aux ? 3 : 1) : (aux ? 2 : 0);
    case Betriebsstunden:
      return std::floor(runSeconds / 3600);
    case Solarleistung:
      return power;
    case Durchfluss:
      return flow;
    case ErtragGesamt:
      return std::floor(total);
    default:
      return extra[i - BaseCount] +
             ((i - BaseCount) % kExtraKinds == 2 || (i - BaseCount) % kExtraKinds == 5 ? 0 : noise);
    }
  }

  quint16 raw(int i) {
    const Channel &c = ch[i];
    const double r = std::round(value(i) * c.divisor / c.multiplier);
    const bool unsignedRaw = o.version == 300 && (c.type == 3 || c.type == 6 || c.type == 7);
    if (unsignedRaw)
      return quint16(qBound(0.0, r, 65535.0));
    return quint16(qint16(qBound(-32768.0, r, 32767.0)));
  }
};

Generator::Generator(const Options &o) : d(new State(o)) {
  d->extra.fill(20.0, qMax(0, o.channels - BaseCount));
  for (const Fault &f : o.faults) {
    const int kind = int(faultKinds().indexOf(f.kind));
    if (kind < 0 || !f.start.isValid())
      continue;
    const qint64 from =
        QDate(2010, 1, 1).daysTo(f.start.date()) * 86400 + f.start.time().msecsSinceStartOfDay() / 1000;
    d->faultSpans.append(State::Span{kind, from, from + qint64(f.hours * 3600)});
  }
  // Counters start where an installation of a few years would stand; the
  // old versions read every word as signed, so their lifetime counter stays lower.
  d->meter = 20 + 50 * d->weather.uniform();
  d->total = (o.version == 300 ? 41000 : 21000) + 2000 * d->weather.uniform();
  d->runSeconds = 3600.0 * (1500 + int(500 * d->weather.uniform()));
  const qint64 wall = QDate(2010, 1, 1).daysTo(o.start) * 86400;
  // Midnight lies outside the switching hours, so one of the two offsets fits.
  d->utc = d->offset(wall - 7200) == 7200 ? wall - 7200 : wall - 3600;
}

Generator::~Generator() {
  delete d;
}

bool Generator::nextDay(Day &out) {
  State &s = *d;
  if (s.o.start.daysTo(s.day) >= s.o.days)
    return false;
  out.date = s.day;
  out.records.clear();
  s.beginDay();
  const qint64 dayStart = QDate(2010, 1, 1).daysTo(s.day) * 86400;
  const int doy = s.day.dayOfYear();
  const int n = int(s.ch.size());
  for (;;) {
    const qint64 off = s.offset(s.utc);
    const qint64 wall = s.utc + off;
    if (wall >= dayStart + 86400)
      break;
    const int sod = int(wall - dayStart);
    s.wallNow = wall;
    s.updateFaults();
    // Step the model in parts of at most a minute up to this sample.
    const int steps = (s.o.interval + 59) / 60;
    for (int k = 0; k < steps; ++k)
      s.simulate(double(s.o.interval) / steps, sod / 3600.0, doy, off);
    s.utc += s.o.interval;
    if ((sod >= s.gapStart && sod < s.gapEnd) || s.active[Gap])
      continue;
    Record r;
    r.stamp = quint32(wall);
    r.raw.resize(n);
    for (int i = 0; i < n; ++i)
      r.raw[i] = s.raw(i);
    r.badSum = (s.o.badSumRate > 0 && s.defects.uniform() < s.o.badSumRate) || s.active[BadSum];
    out.records.append(r);
  }
  s.day = s.day.addDays(1);
  return true;
}

} // namespace dlfgen
