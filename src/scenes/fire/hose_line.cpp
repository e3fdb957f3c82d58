#include "scenes/fire/hose_line.h"

#include <array>

namespace {

constexpr float kGroundY = -4.72f;
// From below the reel to where the hose meets the road.
constexpr float kDropReach = 0.5f;
// The coupling of the nozzle points down and to the right.
constexpr Vec2 kOutOfCoupling{0.707f, -0.707f};
// The cosine of the most that a piece may turn before the next begins.
constexpr float kMostTurn = 0.996f;
constexpr int kStepsPerCurve = 64;
constexpr float kBandEvery = 0.75f;
constexpr float kBandLength = 0.14f;

using Curve = std::array<Vec2, 4>;

Vec2 PointOn(const Curve& c, float t) {
  const float u = 1 - t;
  return c[0] * (u * u * u) + c[1] * (3 * u * u * t) + c[2] * (3 * u * t * t) + c[3] * (t * t * t);
}

}  // namespace

HoseLine::HoseLine(Node& reel, Node& coupling)
    : reel_(reel),
      coupling_(coupling),
      piece_(Picture::Named("fire/hose_piece")),
      band_(Picture::Named("fire/hose_band")),
      end_(Picture::Named("fire/hose_end")) {}

std::vector<Vec2> HoseLine::Path() const {
  const Vec2 from = reel_->Position().XY();
  const Vec2 to = coupling_->Position().XY();
  const float side = to.x >= from.x ? 1.0f : -1.0f;
  const Vec2 ground{from.x + side * kDropReach, kGroundY};
  const float rise = (to - ground).Length();
  const Curve curves[] = {
      {from, from + Vec2{0, (ground.y - from.y) * 0.6f}, ground - Vec2{side * 0.45f, 0}, ground},
      {ground, ground + Vec2{side * rise * 0.5f, 0}, to + kOutOfCoupling * std::min(0.6f, rise * 0.2f), to}};

  // A straight run is one long piece; a bend is cut into pieces that each turn only a little.
  std::vector<Vec2> points{from};
  Vec2 heading;
  Vec2 last = from;
  for (const Curve& curve : curves) {
    for (int step = 1; step <= kStepsPerCurve; ++step) {
      const Vec2 at = PointOn(curve, static_cast<float>(step) / kStepsPerCurve);
      const Vec2 along = at - last;
      const float stretch = along.Length();
      if (stretch <= 0) continue;
      const Vec2 direction = along / stretch;
      if (heading != Vec2{} && heading.x * direction.x + heading.y * direction.y < kMostTurn) points.push_back(last);
      if (points.back() == last) heading = direction;
      last = at;
    }
  }
  points.push_back(to);
  return points;
}

void HoseLine::Draw(const Painter& painter) {
  if (!reel_ || !coupling_) return;
  const Painter world = painter.Transformed(GetNode().LocalToWorld().Inverse());
  const std::vector<Vec2> points = Path();
  // A hair longer than from `a` to `b`, to close the seams, and turned no more than upright, to keep the highlight up.
  const auto put = [&](const Picture& picture, Vec2 a, Vec2 b) {
    const Vec2 along = b.x >= a.x ? b - a : a - b;
    const float length = along.Length();
    if (length <= 0) return;
    const float degrees = std::atan2(along.y, along.x) / kRadiansPerDegree;
    world.Transformed(Affine::From((a + b) / 2, degrees))
        .Draw(picture, Rect::Around({}, {length + 0.02f, picture.Size().y}));
  };

  world.Transformed(Affine::From(points.front())).Draw(end_);
  for (std::size_t i = 1; i < points.size(); ++i) put(piece_, points[i - 1], points[i]);
  float length = 0;
  float band = kBandEvery / 2;
  for (std::size_t i = 1; i < points.size(); ++i) {
    const Vec2 along = points[i] - points[i - 1];
    const float stretch = along.Length();
    for (; band < length + stretch; band += kBandEvery) {
      const Vec2 middle = points[i - 1] + along * ((band - length) / stretch);
      const Vec2 half = along * (kBandLength / 2 / stretch);
      put(band_, middle - half, middle + half);
    }
    length += stretch;
  }
}

void HoseLine::ListPictures(std::vector<Picture>& pictures) const {
  pictures.insert(pictures.end(), {piece_, band_, end_});
}
