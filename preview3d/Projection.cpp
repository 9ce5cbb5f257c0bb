// The fixed oblique view: every 3D point is projected on the plane x + y - z - 200 = 0
// and expressed in two unit axes of that plane.
#include <cmath>

#include "platform/Trace.h"
#include "preview3d/Rendering3d.h"

namespace {

// The projection of p on the plane A x + B y + C z + D = 0.
void ProjectOnPlane(const double plane[4], const double p[3], double out[3]) {
  const double A = plane[0], B = plane[1], C = plane[2], D = plane[3];
  const double t = -(A * p[0] + B * p[1] + C * p[2] + D) / (A * A + B * B + C * C);
  out[0] = p[0] + t * A;
  out[1] = p[1] + t * B;
  out[2] = p[2] + t * C;
}

void Normalise(double v[3]) {
  const double n = std::sqrt(v[0] * v[0] + v[1] * v[1] + v[2] * v[2]);
  for (int k = 0; k < 3; ++k) v[k] /= n;
}

}  // namespace

void TForm_3DRendering::defineprojplane() {
  TRACE("TForm_3DRendering::defineprojplane");
  // The plane from its intercepts with the three axes.
  const int32_t a0 = 200, b0 = 200, c0 = -200;
  const double A = 1.0;
  const double D = -1 * A * a0;
  const double B = -1 * D / b0;
  const double C = -1 * D / c0;
  ProjectionPlane[0] = A, ProjectionPlane[1] = B, ProjectionPlane[2] = C, ProjectionPlane[3] = D;
  viewvector[0] = A, viewvector[1] = B, viewvector[2] = C;
}

void TForm_3DRendering::project3dpointonplane() {
  TRACE("TForm_3DRendering::project3dpointonplane");
  const double origin[3] = {0, 0, 0};
  ProjectOnPlane(ProjectionPlane, origin, planeorigin);
  for (int32_t i = 0; i < point3dcount; ++i) {
    Point3D& p = Point3DList[i];
    const double in[3] = {p.x, p.y, p.z};
    double out[3];
    ProjectOnPlane(ProjectionPlane, in, out);
    p = Point3D{out[0], out[1], out[2]};
  }
}

void TForm_3DRendering::projectonplaneijvect() {
  TRACE("TForm_3DRendering::projectonplaneijvect");
  const double axispoint[3] = {1, 0, 0};
  double axisprojected[3];
  ProjectOnPlane(ProjectionPlane, axispoint, axisprojected);
  for (int k = 0; k < 3; ++k) planeaxisi[k] = axisprojected[k] - planeorigin[k];
  const double* i = planeaxisi;
  const double* v = viewvector;
  planeaxisj[0] = i[1] * v[2] - i[2] * v[1];
  planeaxisj[1] = i[2] * v[0] - i[0] * v[2];
  planeaxisj[2] = i[0] * v[1] - i[1] * v[0];
  Normalise(planeaxisi);
  Normalise(planeaxisj);
  for (int32_t n = 0; n < point3dcount; ++n) {
    Point3D& p = Point3DList[n];
    const double d[3] = {p.x - planeorigin[0], p.y - planeorigin[1], p.z - planeorigin[2]};
    p = Point3D{d[0] * planeaxisi[0] + d[1] * planeaxisi[1] + d[2] * planeaxisi[2],
                d[0] * planeaxisj[0] + d[1] * planeaxisj[1] + d[2] * planeaxisj[2], 0};
  }
}
