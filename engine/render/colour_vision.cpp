/*
 * Turns sRGB colours into linear light and from there into a simulated view, a luminance or
 * L*a*b*, and measures how far two colours differ. Every path from a Color goes through Linear
 * first, since the matrices hold only for linear values. Simulate encodes its result again, while
 * ToLab feeds DeltaE2000. No state is kept between calls.
 */
#include "engine/render/colour_vision.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

namespace engine {

namespace {

using Matrix = std::array<std::array<float, 3>, 3>;

// Machado, Oliveira and Fernandes (2009), severity 1.0, applied to linear RGB. Each row sums to
// one, so greys stay as they are.
constexpr Matrix PROTANOPIA{{
    {0.152286f, 1.052583f, -0.204868f},
    {0.114503f, 0.786281f, 0.099216f},
    {-0.003882f, -0.048116f, 1.051998f},
}};
constexpr Matrix DEUTERANOPIA{{
    {0.367322f, 0.860646f, -0.227968f},
    {0.280085f, 0.672501f, 0.047413f},
    {-0.011820f, 0.042940f, 0.968881f},
}};

// Linear sRGB to CIE XYZ (D65) and the D65 white point.
constexpr Matrix RGB_TO_XYZ{{
    {0.4124564f, 0.3575761f, 0.1804375f},
    {0.2126729f, 0.7151522f, 0.0721750f},
    {0.0193339f, 0.1191920f, 0.9503041f},
}};
constexpr std::array<float, 3> WHITE{0.95047f, 1.0f, 1.08883f};

float ToLinear(float channel) {
  channel = std::clamp(channel, 0.0f, 1.0f);
  return channel <= 0.04045f ? channel / 12.92f : std::pow((channel + 0.055f) / 1.055f, 2.4f);
}

float ToEncoded(float linear) {
  // The matrices have negative entries and sums above one, so a result can leave the range: pure
  // green under protanopia gives red 1.05 and blue -0.048, which become 1 and 0.
  linear = std::clamp(linear, 0.0f, 1.0f);
  return linear <= 0.0031308f ? linear * 12.92f : 1.055f * std::pow(linear, 1.0f / 2.4f) - 0.055f;
}

std::array<float, 3> Linear(Color colour) {
  return {ToLinear(colour.r), ToLinear(colour.g), ToLinear(colour.b)};
}

std::array<float, 3> Times(const Matrix& m, const std::array<float, 3>& v) {
  std::array<float, 3> out{};
  for (int row = 0; row < 3; ++row)
    out[row] = m[row][0] * v[0] + m[row][1] * v[1] + m[row][2] * v[2];
  return out;
}

// A cube root, replaced near zero by a line that meets it at EPSILON. At 0 it gives 16/116, which
// makes the lightness of black exactly the 0 that ToLab needs.
float LabCurve(float t) {
  constexpr float EPSILON = 216.0f / 24389.0f;
  constexpr float KAPPA = 24389.0f / 27.0f;
  return t > EPSILON ? std::cbrt(t) : (KAPPA * t + 16.0f) / 116.0f;
}

double Degrees(double radians) {
  return radians * 180.0 / std::numbers::pi;
}

double Radians(double degrees) {
  return degrees * std::numbers::pi / 180.0;
}

// Hue angle in degrees, 0..360.
double Hue(double b, double a) {
  // A colour without chroma has no hue; 0 is the fixed answer, where atan2 could give 180 for a
  // negative zero.
  if (a == 0 && b == 0) return 0;
  double h = Degrees(std::atan2(b, a));
  return h < 0 ? h + 360 : h;
}

}  // namespace

Color ColourVision::Simulate(Color colour, Deficiency deficiency) {
  const Matrix& m = deficiency == Deficiency::PROTANOPIA ? PROTANOPIA : DEUTERANOPIA;
  std::array<float, 3> seen = Times(m, Linear(colour));
  return {ToEncoded(seen[0]), ToEncoded(seen[1]), ToEncoded(seen[2]), colour.a};
}

float ColourVision::Luminance(Color colour) {
  // The middle row of the matrix yields Y, and its weights sum to one, so white gives 1.
  return Times(RGB_TO_XYZ, Linear(colour))[1];
}

float ColourVision::ContrastRatio(Color first, Color second) {
  float a = Luminance(first) + 0.05f;
  float b = Luminance(second) + 0.05f;
  // The larger value goes on top, so the order of the arguments does not matter. Black and white
  // give 1.05 / 0.05 = 21, and the added 0.05 keeps the divisor above zero.
  return std::max(a, b) / std::min(a, b);
}

ColourVision::Lab ColourVision::ToLab(Color colour) {
  std::array<float, 3> xyz = Times(RGB_TO_XYZ, Linear(colour));
  float fx = LabCurve(xyz[0] / WHITE[0]);
  float fy = LabCurve(xyz[1] / WHITE[1]);
  float fz = LabCurve(xyz[2] / WHITE[2]);
  return {116.0f * fy - 16.0f, 500.0f * (fx - fy), 200.0f * (fy - fz)};
}

// Sharma, Wu and Dalal (2005), "The CIEDE2000 color-difference formula: implementation notes",
// with kL = kC = kH = 1. Worked in double: the hue terms lose digits in float.
float ColourVision::DeltaE2000(Lab first, Lab second) {
  const double l1 = first.l, a1 = first.a, b1 = first.b;
  const double l2 = second.l, a2 = second.a, b2 = second.b;
  const double meanC = (std::hypot(a1, b1) + std::hypot(a2, b2)) / 2;
  const double c7 = std::pow(meanC, 7);
  // Near 0.5 for greyish colours and near 0 for vivid ones, so the a axis is stretched by up to
  // half where chroma is low.
  const double g = 0.5 * (1 - std::sqrt(c7 / (c7 + std::pow(25.0, 7))));
  const double ap1 = (1 + g) * a1, ap2 = (1 + g) * a2;
  const double cp1 = std::hypot(ap1, b1), cp2 = std::hypot(ap2, b2);
  const double hp1 = Hue(b1, ap1), hp2 = Hue(b2, ap2);

  const double dL = l2 - l1;
  const double dC = cp2 - cp1;
  double dh = 0;
  if (cp1 * cp2 != 0) {
    dh = hp2 - hp1;
    // Takes the short way round the circle: from 350 to 10 the raw difference is -340, which
    // becomes 20.
    if (dh > 180) dh -= 360;
    if (dh < -180) dh += 360;
  }
  const double dH = 2 * std::sqrt(cp1 * cp2) * std::sin(Radians(dh / 2));

  const double meanL = (l1 + l2) / 2;
  const double meanCp = (cp1 + cp2) / 2;
  double meanH = hp1 + hp2;
  // If either colour has no chroma its hue is 0, so the plain sum is already the other one's hue
  // and must not be halved.
  if (cp1 * cp2 != 0) {
    // Hues more than 180 apart are averaged across the zero point: 350 and 20 sum to 370 and give
    // 5, not 185.
    if (std::abs(hp1 - hp2) <= 180)
      meanH /= 2;
    else
      meanH = meanH < 360 ? (meanH + 360) / 2 : (meanH - 360) / 2;
  }
  const double t = 1 - 0.17 * std::cos(Radians(meanH - 30)) + 0.24 * std::cos(Radians(2 * meanH)) +
                   0.32 * std::cos(Radians(3 * meanH + 6)) -
                   0.20 * std::cos(Radians(4 * meanH - 63));
  const double dTheta = 30 * std::exp(-std::pow((meanH - 275) / 25, 2));
  const double cp7 = std::pow(meanCp, 7);
  const double rc = 2 * std::sqrt(cp7 / (cp7 + std::pow(25.0, 7)));
  const double l50 = (meanL - 50) * (meanL - 50);
  // Smallest, 1, at mean lightness 50, so a lightness step counts most there; at 100 it is about
  // 1.75.
  const double sl = 1 + 0.015 * l50 / std::sqrt(20 + l50);
  const double sc = 1 + 0.045 * meanCp;
  const double sh = 1 + 0.015 * meanCp * t;
  // Couples the chroma and hue terms. dTheta peaks at mean hue 275 and fades quickly on both
  // sides, so other hues are hardly affected.
  const double rt = -std::sin(Radians(2 * dTheta)) * rc;
  const double termL = dL / sl, termC = dC / sc, termH = dH / sh;
  return float(std::sqrt(termL * termL + termC * termC + termH * termH + rt * termC * termH));
}

float ColourVision::DeltaE2000(Color first, Color second) {
  return DeltaE2000(ToLab(first), ToLab(second));
}

const char* ColourVision::Name(Deficiency deficiency) {
  return deficiency == Deficiency::PROTANOPIA ? "protanopia" : "deuteranopia";
}

}  // namespace engine
