// Points, vectors, the 3 x 3 frame matrix, coordinate frames and point arrays of the refinement
// framework. Every geometric routine of the mesher works on these small values.
#pragma once

#include <cstdint>
#include <stdexcept>

#include "mesh/zq_dynamic_array.h"

class zqPoint_R2;
class zqPoint_R3;

// Mesh vertices and segment ends hand out their coordinates through these.
class CPoint_R2_Intf {
public:
    virtual ~CPoint_R2_Intf() = default;
    // The concrete point that holds the coordinates.
    virtual const zqPoint_R2& as_point() const = 0;
    virtual void set(double x, double y) = 0;
    virtual bool coincides(const CPoint_R2_Intf& other) const = 0;
};

class CPoint_R3_Intf {
public:
    virtual ~CPoint_R3_Intf() = default;
    virtual const zqPoint_R3& as_point() const = 0;
    virtual void set(double x, double y, double z) = 0;
    virtual bool coincides(const CPoint_R3_Intf& other) const = 0;
};

// A planar point that doubles as a vector; a plain value that owns nothing.
class zqPoint_R2 : public CPoint_R2_Intf {
public:
    zqPoint_R2() = default;
    zqPoint_R2(double x_, double y_) : x(x_), y(y_) {}
    zqPoint_R2(const zqPoint_R2&) = default;
    zqPoint_R2& operator=(const zqPoint_R2&) = default;

    const zqPoint_R2& as_point() const override { return *this; }
    void set(double x_, double y_) override { x = x_, y = y_; }
    // Closer than 1e-8.
    bool coincides(const CPoint_R2_Intf& other) const override;

    static zqPoint_R2 add(const zqPoint_R2& a, const zqPoint_R2& b) { return {a.x + b.x, a.y + b.y}; }
    static zqPoint_R2 subtract(const zqPoint_R2& a, const zqPoint_R2& b) { return {a.x - b.x, a.y - b.y}; }
    static double dot(const zqPoint_R2& a, const zqPoint_R2& b) { return a.x * b.x + a.y * b.y; }
    static zqPoint_R2 scale(double s, const zqPoint_R2& p) { return {p.x * s, p.y * s}; }
    static zqPoint_R2 scale(const zqPoint_R2& p, double s) { return {p.x * s, p.y * s}; }
    // A zero divisor gives infinities or NaN, as the callers expect of plain arithmetic.
    static zqPoint_R2 divide(const zqPoint_R2& p, double s) { return {p.x / s, p.y / s}; }
    static double length(const zqPoint_R2& p);

    double x = 0.0;
    double y = 0.0;
};

class zqPoint_R3 : public CPoint_R3_Intf {
public:
    zqPoint_R3() = default;
    zqPoint_R3(double x_, double y_, double z_) : x(x_), y(y_), z(z_) {}
    zqPoint_R3(const zqPoint_R3&) = default;
    zqPoint_R3& operator=(const zqPoint_R3&) = default;

    const zqPoint_R3& as_point() const override { return *this; }
    void set(double x_, double y_, double z_) override { x = x_, y = y_, z = z_; }
    bool coincides(const CPoint_R3_Intf& other) const override;

    static zqPoint_R3 add(const zqPoint_R3& a, const zqPoint_R3& b) { return {a.x + b.x, a.y + b.y, a.z + b.z}; }
    static zqPoint_R3 subtract(const zqPoint_R3& a, const zqPoint_R3& b)
    {
        return {a.x - b.x, a.y - b.y, a.z - b.z};
    }
    static double dot(const zqPoint_R3& a, const zqPoint_R3& b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
    static zqPoint_R3 cross(const zqPoint_R3& a, const zqPoint_R3& b)
    {
        return {a.y * b.z - b.y * a.z, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
    }
    static zqPoint_R3 scale(double s, const zqPoint_R3& p) { return {p.x * s, p.y * s, p.z * s}; }
    static zqPoint_R3 scale(const zqPoint_R3& p, double s) { return {p.x * s, p.y * s, p.z * s}; }
    static zqPoint_R3 divide(const zqPoint_R3& p, double s) { return {p.x / s, p.y / s, p.z / s}; }
    static double length(const zqPoint_R3& p);

    double x = 0.0;
    double y = 0.0;
    double z = 0.0;
};

// Operator and free-function spellings of the same arithmetic, for readable formulas.
inline zqPoint_R2 operator+(const zqPoint_R2& a, const zqPoint_R2& b) { return zqPoint_R2::add(a, b); }
inline zqPoint_R2 operator-(const zqPoint_R2& a, const zqPoint_R2& b) { return zqPoint_R2::subtract(a, b); }
inline zqPoint_R2 operator*(const zqPoint_R2& p, double s) { return zqPoint_R2::scale(p, s); }
inline zqPoint_R2 operator*(double s, const zqPoint_R2& p) { return zqPoint_R2::scale(s, p); }
inline zqPoint_R2 operator/(const zqPoint_R2& p, double s) { return zqPoint_R2::divide(p, s); }
inline double dot(const zqPoint_R2& a, const zqPoint_R2& b) { return zqPoint_R2::dot(a, b); }
// Positive when b lies counterclockwise from a.
inline double cross(const zqPoint_R2& a, const zqPoint_R2& b) { return a.x * b.y - a.y * b.x; }
inline double length(const zqPoint_R2& p) { return zqPoint_R2::length(p); }

inline zqPoint_R3 operator+(const zqPoint_R3& a, const zqPoint_R3& b) { return zqPoint_R3::add(a, b); }
inline zqPoint_R3 operator-(const zqPoint_R3& a, const zqPoint_R3& b) { return zqPoint_R3::subtract(a, b); }
inline zqPoint_R3 operator*(const zqPoint_R3& p, double s) { return zqPoint_R3::scale(p, s); }
inline zqPoint_R3 operator*(double s, const zqPoint_R3& p) { return zqPoint_R3::scale(s, p); }
inline zqPoint_R3 operator/(const zqPoint_R3& p, double s) { return zqPoint_R3::divide(p, s); }
inline double dot(const zqPoint_R3& a, const zqPoint_R3& b) { return zqPoint_R3::dot(a, b); }
inline zqPoint_R3 cross(const zqPoint_R3& a, const zqPoint_R3& b) { return zqPoint_R3::cross(a, b); }
inline double length(const zqPoint_R3& p) { return zqPoint_R3::length(p); }
// Divided by its own length; a zero vector gives NaN, which propagates.
inline zqPoint_R3 normalised(const zqPoint_R3& p) { return p / length(p); }

// An orthonormal right-handed frame u, v, w whose third axis is n: v = n x (1,0,0), or
// n x (0,0,1) when that is shorter than 1e-8; u = v x w; each then scaled to length 1.
void frame_from_direction(const zqPoint_R3& n, zqPoint_R3& u, zqPoint_R3& v, zqPoint_R3& w);

class zq_matrix_3 {
public:
    virtual ~zq_matrix_3() = default;
    void set_rows(const zqPoint_R3& r1, const zqPoint_R3& r2, const zqPoint_R3& r3);
    // Rows u, v, w of frame_from_direction(n).
    void set_from_direction(const zqPoint_R3& n);
    zqPoint_R3 row(int32_t k) const { return {m[k][0], m[k][1], m[k][2]}; }
    // (row1 . p, row2 . p, row3 . p): p in the frame whose axes are the rows.
    static zqPoint_R3 apply(const zq_matrix_3& matrix, const zqPoint_R3& p);

    double m[3][3] = {{0.0, 0.0, 0.0}, {0.0, 0.0, 0.0}, {0.0, 0.0, 0.0}};
};

// Takes points into a plane's coordinates and back. Every user sets the frame first; the odd
// second axis of a new frame is kept as the framework has always had it.
class zqCoordinateSystem_R3 {
public:
    virtual ~zqCoordinateSystem_R3() = default;
    void set(const zqPoint_R3& origin_, const zqPoint_R3& a1, const zqPoint_R3& a2, const zqPoint_R3& a3);
    zqPoint_R3 to_local(const zqPoint_R3& p) const;
    zqPoint_R3 to_global(const zqPoint_R3& q) const;

    zqPoint_R3 origin{0.0, 0.0, 0.0};
    zqPoint_R3 axis_1{1.0, 0.0, 0.0};
    zqPoint_R3 axis_2{0.0, 2.0, 0.0};
    zqPoint_R3 axis_3{0.0, 0.0, 1.0};
};

class CArrayPoint_R2_Intf {
public:
    virtual ~CArrayPoint_R2_Intf() = default;
    virtual int32_t point_count() const = 0;
    // The point at index (0-based); null where an implementation has none there.
    virtual const zqPoint_R2* point(int32_t index) const = 0;
};

class CArrayPoint_R3_Intf {
public:
    virtual ~CArrayPoint_R3_Intf() = default;
    virtual int32_t point_count() const = 0;
    virtual const zqPoint_R3* point(int32_t index) const = 0;
};

// Out-of-range index access on a point array.
[[noreturn]] void throw_point_index_error();

class Array_Point_R2 : public zq_dynamic_array<zqPoint_R2>, public CArrayPoint_R2_Intf {
public:
    explicit Array_Point_R2(int32_t hint) : zq_dynamic_array<zqPoint_R2>(hint) {}
    int32_t point_count() const override { return count(); }
    const zqPoint_R2* point(int32_t index) const override;
};

class Array_Ptr_Point_R2 : public zq_dynamic_array<zqPoint_R2*>, public CArrayPoint_R2_Intf {
public:
    explicit Array_Ptr_Point_R2(int32_t hint) : zq_dynamic_array<zqPoint_R2*>(hint) {}
    int32_t point_count() const override { return count(); }
    const zqPoint_R2* point(int32_t index) const override;
};

class Array_Point_R3 : public zq_dynamic_array<zqPoint_R3>, public CArrayPoint_R3_Intf {
public:
    Array_Point_R3() : zq_dynamic_array<zqPoint_R3>(6) {}
    int32_t point_count() const override { return count(); }
    const zqPoint_R3* point(int32_t index) const override;
};
