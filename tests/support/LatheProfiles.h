// Lathe profiles as a machinist types them (lines and three-point arcs in cm, z along
// the shaft, r the radius) and an exact check of an interpreted lathe program against
// them: how far any feed or arc move brings the tool point into the part, whether a
// rapid runs through the part or across the stock below the clearance, and how much of
// the profile the cutting moves reach.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "support/Rs274.h"

namespace lathe {

// A typed point (cm): z along the shaft, r the radius.
struct TypedPt {
  double z = 0, r = 0;
};

// A member as typed: a line from a to b, or an arc from a through m to b.
struct Piece {
  bool arc = false;
  TypedPt a, m, b;
  Piece Reversed() const { return {arc, b, m, a}; }
};

// A random profile with the wizard's settings. pieces run from the left end of the
// profile to its right end; drawn holds the same members in the order and direction
// they are typed.
struct Profile {
  std::vector<Piece> pieces;
  std::vector<Piece> drawn;
  int click = 0;  // the drawn member clicked
  double rough = 0, finish = 0, clearance = 0;  // cm
  int passes = 0;                               // finishing passes
  bool undercut = false;                        // a face turned toward the axis
  bool nearupright = false;  // made near upright (see RandomProfile), facing the axis by at most 2 units
};

// The profile of a seed: runs, steps, tapers, convex and concave arcs, grooves narrower
// and wider than the tool, end faces down to the axis; about one in eight has an
// undercut (a line leaning back over the part, or an arc past the vertical). Near
// upright, the same seed's profile has arcs that begin or end on an upright tangent and
// upright faces that lean back over the part by at most 1.7 units as typed: nothing of
// its border faces the axis by more than the rounding of the stored records.
Profile RandomProfile(uint32_t seed, bool nearupright = false);
// The members as typed, one a line, for a failure message.
std::string Describe(const Profile& p);

// Machine units (1/14400 in) per mm.
constexpr double kUnitsPerMm = 14400.0 / 25.4;

struct Verdict {
  double deepest = 0;      // the deepest any feed or arc move reaches into the part (units)
  int gouges = 0;          // feed and arc moves reaching deeper than the tolerance
  int rapidfaults = 0;     // rapids into the part or across the stock below the clearance
  double covered = 0;      // share of the profile's length within 5 units of a cutting move
  double stockleft = 0;    // mm² of stock over the profile thicker than a roughing pass and the allowance
  double deepestcut = 0;   // mm: the most stock one cutting move takes at once, measured radially
  // The most stock the cutting moves leave over the profile (units): the farthest any
  // point of it lies from every cutting move; proudat says where.
  double proud = 0;
  std::string proudat;
  std::string first;       // the first fault, in words
};

// The radius a cutting move (from z0, x0 in mm, as the interpreter reports it) passes at
// z, in machine units: the smallest where it passes z more than once; false where it does
// not pass z or runs upright there.
bool RadiusAt(double z0, double x0, const CanonMove& m, double zu, double& ru);

// The part of a profile without undercut: between the axis and the profile, over the
// profile's length (its ends close it radially). Positions in machine units.
class PartCheck {
 public:
  // clearancecm: the wizard's clearance over the stock (its largest radius).
  PartCheck(const Profile& p, double clearancecm);
  // Depth of a point (z, r) in the part: its distance to the border inside, minus it outside.
  double Depth(double z, double r) const;
  // The moves as rs274 -g reports them (mm, X the radius, Z along the shaft); the first
  // move starts wherever the machine stands and only its end counts.
  Verdict Check(const std::vector<CanonMove>& moves, double tolerance = 1.5) const;

 private:
  struct Feature {
    bool arc = false;
    double x1, y1, x2, y2;         // ends (z, r)
    double cx = 0, cy = 0, R = 0;  // arc
    double t0 = 0, sweep = 0;      // start angle, signed sweep
  };
  struct Move {
    bool arc = false;
    double x1, y1, x2, y2, cx = 0, cy = 0, R = 0, t0 = 0, sweep = 0;
    double Length() const;
    void At(double t, double& x, double& y) const;
  };
  double Distance(double z, double r) const;
  double Height(double z) const;  // the profile's radius at z (the lowest where it jumps)
  // The largest depth along a move, searched until it is known to stay at or under
  // limit; found tells where it went deeper.
  double Deepest(const Move& m, double limit, double& atz, double& atr) const;

  std::vector<Feature> border_, profile_;
  double zmin_ = 0, zmax_ = 0, top_ = 0, clear_ = 0;
  double allowed_ = 0;  // the stock roughing may leave over the profile: a pass and the allowance (units)
};

// The feed and arc moves of a lathe program (from the end of its first move) and its
// rapids as line pieces in machine units (z, r), for plots.
struct PlotMove {
  bool rapid = false;
  std::vector<TypedPt> points;  // machine units
};
std::vector<PlotMove> PlotMoves(const std::vector<CanonMove>& moves);
// A PNG of the profile (black), the cutting moves (red) and rapids (blue), zoomed on
// the window (z0, r0)-(z1, r1) in machine units; empty when it was written, else why not.
std::string PlotPng(const Profile& p, const std::vector<CanonMove>& moves, const std::string& path, double z0,
                    double r0, double z1, double r1);

}  // namespace lathe
