#include <cmath>

#include "mesh/qmf3_edge_division.h"
#include "mesh/qmf3_geometry.h"
#include "mesh/qmf3_splitter.h"
#include "mesh/quad_mesher_log.h"
#include "mesh/quad_mesher_progress.h"
#include "mesh/zq_mesher_status.h"

namespace {

constexpr double pi = 3.14159265358979323846;
constexpr double eps = qmf3_epsilon;
constexpr double right_angle = pi / 2.0;
constexpr double third_turn = 2.0943951023931953;  // 2 pi / 3
constexpr double sixth_pi = 0.5235987755982988;
constexpr double wide_reflex = 3.665191429188092;  // 7 pi / 6
constexpr int32_t inconsistent = -10002;
constexpr int32_t small_mode_limit = 50;

[[noreturn]] void fail(const char* message, int32_t a = 0, int32_t b = 0)
{
    mesher_log(message, a, b);
    throw_mesher_status(inconsistent);
}

void poll_cancel()
{
    zqProgress_Interface* progress = mesher_progress();
    if (progress && progress->step(0)) {
        mesher_log("\n Solution was terminated.");
        throw_mesher_status(1);
    }
}

qmf3_vertex* advance(qmf3_vertex* v, int32_t steps)
{
    for (int32_t i = 0; i < steps; ++i)
        v = v->next;
    return v;
}

bool free_node(const qmf3_vertex* v) { return (v->type & qmf3_vertex_free_node) != 0; }

double point_size(const qmf3_vertex* v) { return v->point->point->size; }

// Weight of an angle inside the band from a right angle to 2 pi / 3.
double band_weight(double a)
{
    if (a >= right_angle - eps && a <= third_turn + eps)
        return (a - right_angle) / sixth_pi;
    return 1.0;
}

bool in_band(double a) { return a >= right_angle - eps && a <= third_turn + eps; }

struct candidate {
    double a1, a2, b1, b2, alpha_t, alpha_e;
    double q[5];
    double cost, cost1, cost2;
};

int32_t method() { return qmf3_method == 1 || qmf3_method == 2 ? qmf3_method : 3; }

double angle_quality(const candidate& c, int32_t nprime, bool convex)
{
    double at = c.alpha_t, ae = c.alpha_e;
    if (method() == 3 && !convex) {
        if (at < pi - eps && ae < pi - eps)
            return 1.0;
        double q = 0.8 *
                       (qmf3_angle_deviation(c.a1) + qmf3_angle_deviation(c.a2) + qmf3_angle_deviation(c.b1) +
                        qmf3_angle_deviation(c.b2)) /
                       (2.0 * pi) +
                   0.2 * (std::fabs(c.a1 - c.a2) + std::fabs(c.b1 - c.b2)) / (at + ae);
        return at > wide_reflex || ae > wide_reflex ? q / 2.0 : q;
    }
    if (nprime < 7 || method() == 2)
        return (std::fabs(c.a1 - right_angle) + std::fabs(c.a2 - right_angle) + std::fabs(c.b1 - right_angle) +
                std::fabs(c.b2 - right_angle)) /
               (2.0 * pi);
    double balance = (std::fabs(c.a1 - c.a2) + std::fabs(c.b1 - c.b2)) / (at + ae);
    if (at <= right_angle + eps && ae <= right_angle + eps)
        return 1.0;
    if (!in_band(at) && !in_band(ae))
        return at > third_turn - eps && ae > third_turn - eps ? balance : 1.0;
    double w = band_weight(at) * band_weight(ae);
    return w * balance + (1.0 - w);
}

// Fills the cost of the pair; false when the pair is dropped for an empty side.
bool pair_cost(qmf3_mesher& mesher, qmf3_vertex* t, qmf3_vertex* e, int32_t nprime, bool convex, double diameter,
               candidate& c)
{
    int32_t m = method();
    bool large = m != 2 && nprime >= 7;
    double q5 = 0.0;
    if (large) {
        double area1 = qmf3_chain_area(t, e), area2 = qmf3_chain_area(e, t), sum = area1 + area2;
        if (area1 < 1e-4 * sum || area2 < 1e-4 * sum)
            return false;
        q5 = std::fabs(area1 - area2) / sum;
    }
    double q1 = angle_quality(c, nprime, convex);
    double q2 = m == 2 ? 0.0 : (qmf3_structuring_index(t, c.alpha_t) + qmf3_structuring_index(e, c.alpha_e)) / 200.0;
    // placement is only weighed by these costs; it makes and drops carriers, so skip it elsewhere
    bool placement = m == 2 || (m == 1 && nprime <= 6) || (m == 3 && convex);
    double q3 = placement ? qmf3_node_placement_error(mesher, t, e) : 0.0;
    double q4 = qmf3_dist2d(t->point, e->point) / diameter;
    c.q[0] = q1, c.q[1] = q2, c.q[2] = q3, c.q[3] = q4, c.q[4] = q5;
    c.cost = c.cost1 = c.cost2 = 1.0;
    if (m == 1 && nprime <= 6) {
        c.cost1 = 0.56 * q1 + 0.33 * q2 + 0.11 * q3;
        c.cost2 = 0.6 * q1 + 0.25 * q2 + 0.15 * q3;
    } else if (m == 1)
        c.cost = 0.52 * q1 + 0.17 * q2 + 0.17 * q4 + 0.14 * q5;
    else if (m == 2)
        c.cost = 0.5 * q1 + 0.2 * q3 + 0.3 * q4;
    else if (!convex)
        c.cost = 0.5 * q1 + 0.14 * q2 + 0.23 * q4 + 0.13 * q5;
    else
        c.cost = 0.47 * q1 + 0.15 * q2 + 0.05 * q3 + 0.2 * q4 + 0.13 * q5;
    return true;
}

// The next start vertex of the search after t.
qmf3_vertex* next_start(qmf3_vertex* t, int32_t step)
{
    if (!qmf3_acceleration)
        return advance(t, step);
    qmf3_vertex* run = advance(t, step);
    if (free_node(t)) {
        while (free_node(run) && run != t)
            run = advance(run, step);
        return run;
    }
    if (!free_node(run))
        return run;
    qmf3_vertex* after = run;
    while (free_node(after) && after != t)
        after = advance(after, step);
    qmf3_plane_point mid{};
    mid.u = (t->point->u + after->point->u) / 2.0;
    mid.v = (t->point->v + after->point->v) / 2.0;
    qmf3_vertex* node = run;
    for (;;) {
        qmf3_vertex* following = advance(node, step);
        if (!free_node(following) || following == t)
            break;
        if (qmf3_dist2d(following->point, &mid) > 1.01 * qmf3_dist2d(node->point, &mid))
            break;
        node = following;
    }
    return node;
}

struct search {
    qmf3_mesher& mesher;
    qmf3_subregion* s;
    int32_t nprime, step;
    bool convex;
    double diameter;
    double best = 1.0;
    qmf3_vertex* v1 = nullptr;
    qmf3_vertex* v2 = nullptr;
    candidate kept{};

    void consider(qmf3_vertex* t, qmf3_vertex* e, bool small)
    {
        candidate c{};
        c.alpha_t = t->angle;
        c.alpha_e = e->angle;
        c.a1 = qmf3_angle(t->point, t->next->point, e->point);
        c.a2 = c.alpha_t - c.a1;
        if (c.a1 <= eps || c.a2 <= eps)
            return;
        c.b1 = qmf3_angle(e->point, e->next->point, t->point);
        c.b2 = c.alpha_e - c.b1;
        if (c.b1 <= eps || c.b2 <= eps)
            return;
        if (small && qmf3_segment_blocked(s, t, e, 0))
            return;
        if (!pair_cost(mesher, t, e, nprime, convex, diameter, c))
            return;
        if (mesher_log_level > 2)
            mesher_log("\nconsidered pair: v1 = (%d, %d, %f, %f, %f), v2 = (%d, %d, %f, %f, %f),curSL = %.15f, "
                       "curSL1 = %.15f, curSL2 = %.15f, SL = %.15f",
                       t->id, qmf3_log_pointid(t), t->point->u, t->point->v, t->angle, e->id,
                       qmf3_log_pointid(e), e->point->u, e->point->v, e->angle, c.cost, c.cost1, c.cost2, best);
        bool better = c.cost <= best - eps || c.cost1 <= best - eps || c.cost2 <= best - eps;
        if (!better || (!convex && qmf3_check_splitter(t, e)))
            return;
        best = std::fmin(best, std::fmin(c.cost, std::fmin(c.cost1, c.cost2)));
        v1 = t;
        v2 = e;
        kept = c;
    }

    bool pass(bool small)
    {
        qmf3_vertex* first = s->first;
        qmf3_vertex* t = first;
        int32_t n = s->numberofvertices;
        for (int32_t guard = 0; guard <= n; ++guard) {
            if (!small)
                qmf3_compute_visible_vertices(t);
            if (n >= 4 * step) {
                qmf3_vertex* last = advance(t, n - 2 * step);
                for (qmf3_vertex* e = advance(t, 2 * step);; e = advance(e, step)) {
                    if (small || e->marker != 0)
                        consider(t, e, small);
                    if (e == last)
                        break;
                }
            }
            poll_cancel();
            t = next_start(t, step);
            if (t == first)
                break;
        }
        return v1 != nullptr;
    }
};

void log_best(const search& k)
{
    const qmf3_vertex *a = k.v1, *b = k.v2;
    mesher_log("\nbest candidate for subid = %d, startver = %d, nvertices = %d, v1 = (%d, %.2f, %.2f, %.2f), v2 = "
               "(%d, %.2f, %.2f, %.2f),\n SL = %.15lf, q1 = %.15lf, q2 = %.15lf, q3 = %.15lf, q4 = %.15lf, q5 = "
               "%.15lf",
               k.s->id, k.s->first->id, k.s->numberofvertices, qmf3_log_pointid(a), a->point->u, a->point->v,
               a->angle, qmf3_log_pointid(b), b->point->u, b->point->v, b->angle, k.best, k.kept.q[0],
               k.kept.q[1], k.kept.q[2], k.kept.q[3], k.kept.q[4]);
}

// One sweep of the visibility test: forward over the ring from v.next, or backward from v.prev.
void sweep(qmf3_vertex* v, bool forward, int32_t bit)
{
    qmf3_vertex* near = forward ? v->next : v->prev;
    qmf3_vertex* stop = forward ? v->prev : v->next;
    near->marker |= bit;
    double top = 0.0, previous = 0.0, occluder_psi = 0.0;
    int32_t turns = 0;
    qmf3_vertex* horizon = near;
    qmf3_vertex* occluder = nullptr;
    for (qmf3_vertex* u = forward ? near->next : near->prev; u != stop && u != v; u = forward ? u->next : u->prev) {
        double theta;
        if (qmf3_same_point(u, v))
            theta = pi;
        else if (qmf3_same_point(u, near))
            theta = (forward ? u->next : u->prev) == v ? 2.0 * pi : 0.0;
        else
            theta = forward ? qmf3_angle(v->point, near->point, u->point) : qmf3_angle(v->point, u->point, near->point);
        if (theta - previous >= pi)
            --turns;
        else if (previous - theta >= pi)
            ++turns;
        previous = theta;
        double psi = theta + 2.0 * pi * turns;
        if (psi > top + eps) {
            u->marker |= bit;
            qmf3_vertex* before = forward ? u->prev : u->next;
            if (!(before->marker & bit) && occluder &&
                point_size(occluder) - qmf3_dist2d(v->point, occluder->point) * std::sin(psi - occluder_psi) >= eps)
                u->marker &= ~bit;
            top = psi;
            horizon = u;
        } else if (psi < top - eps) {
            occluder = horizon;
            occluder_psi = top;
        }
    }
}

}  // namespace

double qmf3_angle_deviation(double a)
{
    if (a <= right_angle)
        return right_angle - a;
    if (a <= 0.75 * pi)
        return a - right_angle;
    if (a <= pi)
        return pi - a;
    if (a <= 1.25 * pi)
        return a - pi;
    if (a < 1.5 * pi)
        return 1.5 * pi - a;
    return a - 1.5 * pi;
}

double qmf3_structuring_index(const qmf3_vertex* v, double angle)
{
    if (mesher_log_level > 2)
        mesher_log("\n\n Start 'qmf3_structuring_index()' routine.\n Input: v = %d, angle = %f", v->id, angle);
    double result = 0.0;
    bool inner = v->link != nullptr;
    int32_t records = 0;
    if (inner) {
        const qmf3_vertex* x = v;
        do {
            ++records;
            if (x->ownerid != -1)
                inner = false;
            x = x->link;
        } while (x && x != v && records <= 1 << 20);
        inner = inner && records >= 2;  // a ring of itself alone is no meeting of lines
    }
    if (inner) {
        static const double by_records[] = {0.0, 0.0, 5.6, 4.0, 36.0, 60.0};
        result = records >= 6 ? 80.0 : by_records[records];
    } else if (angle >= 0.0 && angle < third_turn)
        result = v->ownerid >= 0 && v->prev->ownerid >= 0 ? 100.0 : 80.0;
    if (mesher_log_level > 2)
        mesher_log("\n returned value = %f", result);
    return result;
}

double qmf3_node_placement_error(qmf3_mesher& mesher, qmf3_vertex* v1, qmf3_vertex* v2)
{
    if (mesher_log_level > 2)
        mesher_log("\n\n Start 'qmf3_node_placement_error()' routine.\n Input: v1 = %d, v2 = %d", v1->id, v2->id);
    int32_t i = qmf3_chain_count(v1, v2, v1->owner ? v1->owner->numberofvertices + 1 : 1 << 20);
    qmf3_vertex *after = v1->next, *before = v2->prev, *link1 = v1->link, *link2 = v2->link;
    double size1 = point_size(v1), size2 = point_size(v2);
    v1->next = v2;
    v2->prev = v1;
    v1->link = v2->link = nullptr;
    // the carriers are only needed for the estimate; the ring and both sizes go back as they were
    auto restore = [&] {
        while (v1->next != v2) {
            qmf3_vertex* x = v1->next;
            qmf3_unlink_vertex(x);
            qmf3_free_point(mesher, x->point->point);
            qmf3_free_plane_point(mesher, x->point);
            qmf3_free_vertex(mesher, x);
        }
        v1->next = after;
        after->prev = v1;
        v2->prev = before;
        before->next = v2;
        v1->link = link1;
        v2->link = link2;
        v1->point->point->size = size1;
        v2->point->point->size = size2;
    };
    double ne = 0.0;
    int32_t n = 0;
    try {
        qmf3_check_additional_vertices(mesher, v1, v2, 1, 2);
        qmf3_estimate_divided_edge(v1, v2, i % 2, &ne, &n);
    } catch (...) {
        restore();
        throw;
    }
    restore();
    double result = std::fabs(ne - n);
    if (mesher_log_level > 2)
        mesher_log("\n returned value of 'qmf3_node_placement_error()' routine: %f", result);
    return result;
}

int32_t qmf3_check_splitter(const qmf3_vertex* v1, const qmf3_vertex* v2)
{
    if (mesher_log_level > 2)
        mesher_log("\n\n Start 'qmf3_check_splitter()' routine.\n Input: v1 = %d, v2 = %d", v1->id, v2->id);
    const qmf3_subregion* s = v1->owner;
    if (!s || s->convex == 1)
        return 0;
    const qmf3_plane_point *a = v1->point, *b = v2->point;
    double du = b->u - a->u, dv = b->v - a->v, l2 = du * du + dv * dv;
    if (l2 <= 0.0)
        return 0;
    const qmf3_vertex* v = s->first;
    for (int32_t i = 0; i < s->numberofvertices; ++i, v = v->next) {
        if (qmf3_same_point(v, v1) || qmf3_same_point(v, v2) || v->angle <= 3.141592663589793)
            continue;
        double t = ((v->point->u - a->u) * du + (v->point->v - a->v) * dv) / l2;
        if (t <= 0.0 || t >= 1.0)
            continue;
        double distance = std::fabs((v->point->u - a->u) * dv - (v->point->v - a->v) * du) / std::sqrt(l2);
        if (point_size(v) - distance >= eps)
            return 1;
    }
    return 0;
}

void qmf3_compute_visible_vertices(qmf3_vertex* v)
{
    if (mesher_log_level > 2)
        mesher_log("\n\n Start 'qmf3_compute_visible_vertices()' routine.\n Input: v = %d", v->id);
    bool convex = v->owner && v->owner->convex == 1;
    for (qmf3_vertex* u = v->next; u != v; u = u->next)
        u->marker = convex ? 1 : 0;
    v->marker = 0;
    if (convex)
        return;
    sweep(v, true, 1);
    sweep(v, false, 0x10);
    for (qmf3_vertex* u = v->next; u != v; u = u->next)
        u->marker = (u->marker & 0x11) == 0x11 ? 1 : 0;
}

void qmf3_find_splitter_line(qmf3_mesher& mesher, qmf3_subregion* s, qmf3_vertex** v1, qmf3_vertex** v2)
{
    if (qmf3_check_subregion(s) < 0)
        fail("\n Error of input subregion in 'qmf3_check_subregion()'.");
    if (s->numberofvertices % 2 != 0)
        fail("\n Number of subregion vertices is not even.");
    if (mesher_log_level > 1)
        mesher_log("\n\n Start 'qmf3_find_splitter_line()' routine.\n Input: subreg = %d, nvers = %d", s->id,
                   s->numberofvertices);
    int32_t step = qmf3_double_meshsize ? 2 : 1;
    int32_t nprime = qmf3_split_count(s);
    qmf3_vertex* first = s->first;
    for (int32_t i = 0; i < s->numberofvertices && free_node(first); i += step)
        first = advance(first, step);
    s->first = first;
    s->convex = 0;
    s->convex = qmf3_subregion_is_convex(s);
    search k{mesher, s, nprime, step, s->convex == 1, qmf3_enclosing_diameter(s)};
    if (k.diameter <= 0.0)
        fail("\n Error of input subregion in 'qmf3_check_subregion()'.");
    bool small = nprime < small_mode_limit;
    // A failed wide search retries in small mode; a failed small-mode search has no retry.
    if (!k.pass(small) && (small || !k.pass(true)))
        fail("\n Can't find visible pairs!\n SubregID = %d, number of vertices = %d", s->id, s->numberofvertices);
    if (mesher_log_level > 1)
        log_best(k);
    *v1 = k.v1;
    *v2 = k.v2;
}
