#!/usr/bin/env node
// Writes src/map/game_map_outlines.inc: the outline pieces of the map, from Natural Earth
// country boundaries (world-atlas, 1:50m), projected into the 610 x 610 map space.
//
// The projection is an affine fit of longitude/latitude to the pieces' bounding boxes, refined
// by a thin-plate spline per axis that brings each piece's extreme points onto its box (the
// pieces fixed by hand take part as anchors). Shared borders stay shared: pieces are cut from
// the topology's arcs, and every arc is simplified once for all pieces that use it. Rounding is
// then mended ring by ring (repeats dropped, crossings untangled, touches nudged), so each piece
// gets exactly its vertex count and is simple, with whole coordinates inside its box; the pieces
// fixed by hand are written as they stand.
"use strict";
const fs = require("fs");
const path = require("path");
const topojson = require("topojson-client");
const { presimplify } = require("topojson-simplify");
const T = require("world-atlas/countries-50m.json");
const F = require("./fixed_pieces.js");

// --- pieces: [key, members, vertex count, box [x0, y0, x1, y1], sides cut by the map edge] ----
const COUNTRY_PIECES = [
  ["kEgyptMain", ["Egypt"], 30, [0, 227, 131, 398], "L"],
  ["kIranMain", ["Iran"], 115, [289, 118, 587, 375], ""],
  ["kLebanonMain", ["Lebanon"], 13, [145, 197, 170, 225], ""],
  ["kSyriaMain", ["Syria"], 40, [153, 160, 260, 242], ""],
  ["kTurkeyMain", ["Turkey"], 111, [34, 45, 297, 176], ""],
  ["kJordanMain", ["Jordan"], 26, [133, 228, 205, 298], ""],
  ["kIraqMain", ["Iraq"], 40, [201, 159, 348, 312], ""],
  ["kKuwaitMain", ["Kuwait"], 16, [319, 296, 346, 323], ""],
  ["kSaudiArabiaMain", ["Saudi Arabia"], 68, [127, 249, 485, 565], ""],
  ["kUnitedArabEmiratesMain", ["United Arab Emirates"], 23, [391, 370, 478, 422], ""],
  ["kYemenMain", ["Yemen"], 32, [238, 498, 426, 601], ""],
  ["kOmanMain", ["Oman"], 52, [409, 390, 541, 537], ""],
  ["kQatarMain", ["Qatar"], 14, [384, 366, 400, 398], ""],
  // Israel lies under Palestine, which is drawn after it: its piece covers the Palestinian lands.
  ["kIsraelMain", ["Israel", "Palestine"], 16, [123, 223, 155, 295], ""],
  ["kEuropeExtra1", ["Turkmenistan", "Kazakhstan", "Uzbekistan", "Afghanistan", "Pakistan"], 84, [375, 0, 612, 375], "TR"],
  ["kEuropeExtra2", ["Georgia", "Armenia", "Azerbaijan", "Russia"], 55, [145, 0, 374, 142], "T"],
  ["kEuropeExtra3", ["Greece", "Bulgaria", "Turkey"], 16, [0, 0, 100, 67], "TL"],
];
// Islands: one real island each, fitted into its box on its own (it shares no border).
const ISLANDS = [
  ["kEuropeExtra4", "Greece", 6, [46, 147, 56, 155]],
  ["kEuropeExtra8", "Greece", 5, [25, 75, 29, 81]],
  ["kEuropeExtra9", "Greece", 6, [32, 90, 41, 95]],
  ["kEuropeExtra10", "Greece", 5, [29, 100, 32, 107]],
];
const TURKEY_EXTRA = ["kTurkeyExtra1", 16, [117, 178, 144, 188]];
// Whole islands and fixed pieces that also anchor the projection: [members, box].
const ANCHORS = [
  [["Cyprus", "N. Cyprus"], [109, 178, 144, 193]],
  [["Bahrain"], [380, 365, 384, 375]],
  [["Palestine"], [123, 249, 129, 263]],
  [["Palestine"], [137, 235, 149, 259]],
  [["Oman"], [470, 362, 480, 377]],
];

// --- geometry helpers ---------------------------------------------------------------------------
const byName = new Map(T.objects.countries.geometries.map((g) => [g.properties.name, g]));
const geom = (n) => { const g = byName.get(n); if (!g) throw new Error("no country " + n); return g; };
const polygonsOf = (g) => (g.type === "Polygon" ? [g.arcs] : g.arcs);
const area = (r) => { let s = 0; for (let i = 0; i < r.length; i++) { const a = r[i], b = r[(i + 1) % r.length]; s += a[0] * b[1] - b[0] * a[1]; } return s / 2; };
const bbox = (r) => r.reduce((b, p) => [Math.min(b[0], p[0]), Math.min(b[1], p[1]), Math.max(b[2], p[0]), Math.max(b[3], p[1])], [Infinity, Infinity, -Infinity, -Infinity]);

// Absolute longitude/latitude of every arc.
const geoArcs = T.arcs.map((arc) => { let x = 0, y = 0; return arc.map(([dx, dy]) => { x += dx; y += dy; return [x * T.transform.scale[0] + T.transform.translate[0], y * T.transform.scale[1] + T.transform.translate[1]]; }); });
const arcPoints = (arcs, index) => (index >= 0 ? arcs[index] : arcs[~index].slice().reverse());
function ringPoints(arcs, ringArcs) {
  const out = [];
  for (const a of ringArcs) { const p = arcPoints(arcs, a); out.push(...(out.length ? p.slice(1) : p)); }
  out.pop();  // the closing point repeats the first
  return out;
}

// --- projection ------------------------------------------------------------------------------------
// An affine map of longitude/latitude, then a thin-plate spline per axis through the control
// points (each piece's extreme points on its box sides). The spline is smooth, so neighbours
// stay neighbours and shared borders stay shared.
let affine = [15, 0, -390, 0, -20, 950];  // x = a lon + b lat + c, y = d lon + e lat + f
const affineOf = ([lon, lat]) => [affine[0] * lon + affine[1] * lat + affine[2], affine[3] * lon + affine[4] * lat + affine[5]];
let splines = null;  // [x spline, y spline]: { pts, w, a }
const kernel = (d2) => (d2 < 1e-12 ? 0 : 0.5 * d2 * Math.log(d2));
function splineAt(s, [lon, lat]) {
  let v = s.a[0] + s.a[1] * lon + s.a[2] * lat;
  for (let k = 0; k < s.pts.length; k++) v += s.w[k] * kernel((lon - s.pts[k][0]) ** 2 + (lat - s.pts[k][1]) ** 2);
  return v;
}
const project = (p) => (splines ? [splineAt(splines[0], p), splineAt(splines[1], p)] : affineOf(p));
function gauss(M, b) {
  const n = b.length, A = M.map((row, i) => [...row, b[i]]);
  for (let i = 0; i < n; i++) {
    let p = i; for (let r = i + 1; r < n; r++) if (Math.abs(A[r][i]) > Math.abs(A[p][i])) p = r;
    [A[i], A[p]] = [A[p], A[i]];
    for (let r = i + 1; r < n; r++) { const f = A[r][i] / A[i][i]; if (f) for (let c = i; c <= n; c++) A[r][c] -= f * A[i][c]; }
  }
  const x = new Array(n).fill(0);
  for (let i = n - 1; i >= 0; i--) { let s = A[i][n]; for (let c = i + 1; c < n; c++) s -= A[i][c] * x[c]; x[i] = s / A[i][i]; }
  return x;
}
// Smoothing spline through [geo point, target] pairs; `lambda` trades exactness for calm.
function fitSpline(pairs, lambda) {
  const n = pairs.length, M = [], b = [];
  for (let i = 0; i < n; i++) {
    const row = [];
    for (let j = 0; j < n; j++) row.push(kernel((pairs[i][0][0] - pairs[j][0][0]) ** 2 + (pairs[i][0][1] - pairs[j][0][1]) ** 2) + (i === j ? lambda : 0));
    row.push(1, pairs[i][0][0], pairs[i][0][1]);
    M.push(row); b.push(pairs[i][1]);
  }
  for (let c = 0; c < 3; c++) { const row = pairs.map((q) => (c === 0 ? 1 : q[0][c - 1])); row.push(0, 0, 0); M.push(row); b.push(0); }
  const sol = gauss(M, b);
  return { pts: pairs.map((q) => q[0]), w: sol.slice(0, n), a: sol.slice(n) };
}

function solve(A, b) {  // least squares by normal equations
  const n = A[0].length, M = Array.from({ length: n }, () => new Array(n + 1).fill(0));
  A.forEach((row, k) => { for (let i = 0; i < n; i++) { for (let j = 0; j < n; j++) M[i][j] += row[i] * row[j]; M[i][n] += row[i] * b[k]; } });
  for (let i = 0; i < n; i++) { let p = i; for (let r = i + 1; r < n; r++) if (Math.abs(M[r][i]) > Math.abs(M[p][i])) p = r; [M[i], M[p]] = [M[p], M[i]]; for (let r = 0; r < n; r++) if (r !== i) { const f = M[r][i] / M[i][i]; for (let c = i; c <= n; c++) M[r][c] -= f * M[i][c]; } }
  return M.map((row, i) => row[n] / row[i]);
}

// --- choosing the real polygons --------------------------------------------------------------------
function mergedPolygons(members) {
  const geoms = members.map(geom);
  return topojson.mergeArcs(T, geoms).arcs.map((poly) => poly[0]);  // outer rings only: no holes
}
function choose(rings, box, proj, cut = "") {
  // The real polygon whose projected box, within the map, best matches the piece's box.
  let best = null, score = Infinity;
  for (const r of rings) {
    const pr = proj(r), inBox = clipRing(pr, box, "LRTB"), b = bbox(inBox.length ? inBox : pr), s = (inBox.length ? 0 : 1e6) + Math.abs(b[0] + b[2] - box[0] - box[2]) + Math.abs(b[1] + b[3] - box[1] - box[3]) + Math.abs(b[2] - b[0] - (box[2] - box[0])) + Math.abs(b[3] - b[1] - (box[3] - box[1]));
    if (s < score) { score = s; best = r; }
  }
  return best;
}
// Piece rings as arc lists. Turkey's European part joins the grey lands of the top-left corner.
function pieceRings() {
  const proj = (ringArcs) => ringPoints(geoArcs, ringArcs).map(project);
  return COUNTRY_PIECES.map(([key, members, count, box, cut]) => {
    let rings = mergedPolygons(members);
    if (key === "kEuropeExtra3") rings = mergedPolygons(["Greece", "Bulgaria"]).concat(polygonsOf(geom("Turkey")).map((p) => p[0]));
    if (key === "kTurkeyMain") rings = polygonsOf(geom("Turkey")).map((p) => p[0]);
    return { key, count, box, cut, arcs: choose(rings, box, proj, cut) };
  });
}

// --- fitting the projection --------------------------------------------------------------------
function extremes(all, box, cut) {
  // Constraints [point, axis, target]: each uncut side of the box touched by its extreme point
  // among the points that the map edge keeps.
  const points = all.filter((p) => { const q = project(p); return (!cut.includes("L") || q[0] >= box[0]) && (!cut.includes("R") || q[0] <= box[2]) && (!cut.includes("T") || q[1] >= box[1]); });
  const out = [];
  if (!points.length) return out;
  const pick = (f) => points.reduce((a, b) => (f(b) < f(a) ? b : a));
  if (!cut.includes("L")) out.push([pick((p) => project(p)[0]), 0, box[0]]);
  if (!cut.includes("R")) out.push([pick((p) => -project(p)[0]), 0, box[2]]);
  if (!cut.includes("T")) out.push([pick((p) => project(p)[1]), 1, box[1]]);
  if (!cut.includes("B")) out.push([pick((p) => -project(p)[1]), 1, box[3]]);
  return out;
}
function fit() {
  const anchorRings = () => ANCHORS.map(([m, box, pick]) => ({ pts: ringPoints(geoArcs, choose(pick ? pick() : mergedPolygons(m), box, (r) => ringPoints(geoArcs, r).map(project))), box, cut: "" }));
  const pinned = [new Map(), new Map()];  // per axis: "lon,lat" -> [point, target]
  for (let round = 0; round < 18; round++) {
    // Egypt's west border is the map's left edge: it is pinned there, not cut.
    const pieces = pieceRings().map((p) => ({ pts: ringPoints(geoArcs, p.arcs), box: p.box, cut: p.key === "kEgyptMain" ? "" : p.cut }));
    const cons = pieces.concat(anchorRings()).flatMap((p) => extremes(p.pts, p.box, p.cut));
    // Egypt's straight west border runs down the map's left edge, a unit outside so that the cut makes it straight.
    for (const p of ringPoints(geoArcs, pieceRings()[0].arcs)) if (p[0] < 25.2 && p[1] < 31.4) cons.push([p, 0, -1]);
    if (round < 4) {
      const rows = [], rhs = [];
      for (const [p, axis, t] of cons) { rows.push(axis === 0 ? [p[0], p[1], 1, 0, 0, 0] : [0, 0, 0, p[0], p[1], 1]); rhs.push(t); }
      affine = solve(rows, rhs);
      continue;
    }
    // Early rounds pin only the current extremes; later every point once found extreme stays
    // pinned to its side, so the fit settles.
    if (round < 10) pinned.forEach((m) => m.clear());
    for (const [p, axis, t] of cons) { const key = p[0] + "," + p[1]; const old = pinned[axis].get(key); pinned[axis].set(key, old ? [p, (old[1] + t) / 2] : [p, t]); }
    splines = [0, 1].map((axis) => fitSpline([...pinned[axis].values()], LAMBDA));
  }
}
const LAMBDA = Number(process.env.MAP_LAMBDA || 0.02);

// --- simplification to exact counts -----------------------------------------------------------------
function clipRing(ring, box, cut) {
  const sides = [["L", (p) => p[0] - box[0], 0, box[0]], ["R", (p) => box[2] - p[0], 0, box[2]], ["T", (p) => p[1] - box[1], 1, box[1]], ["B", (p) => box[3] - p[1], 1, box[3]]];
  for (const [s, inside, axis, v] of sides) {
    if (!cut.includes(s)) continue;
    const out = [];
    for (let i = 0; i < ring.length; i++) {
      const a = ring[i], b = ring[(i + 1) % ring.length], da = inside(a), db = inside(b);
      if (da >= 0) out.push(a);
      if ((da >= 0) !== (db >= 0)) { const t = da / (da - db), p = [a[0] + t * (b[0] - a[0]), a[1] + t * (b[1] - a[1])]; p[axis] = v; out.push(p); }
    }
    ring = out;
  }
  return ring;
}
function simplifyPieces(pieces) {
  const used = new Set(pieces.flatMap((p) => p.arcs.map((a) => (a >= 0 ? a : ~a))));
  const topo = { type: "Topology", objects: {}, arcs: geoArcs.map((arc, i) => (used.has(i) ? arc.map(project) : [arc[0], arc[0]])) };
  const weighted = presimplify(topo).arcs;
  const users = new Map();
  pieces.forEach((p, k) => p.arcs.forEach((a) => { const i = a >= 0 ? a : ~a; if (!users.has(i)) users.set(i, []); users.get(i).push(k); }));
  let targets = pieces.map((p) => p.count);
  for (let round = 0; round < 30; round++) {
    const kept = new Map([...users.keys()].map((i) => [i, new Set([0, weighted[i].length - 1])]));
    const have = pieces.map((p) => p.arcs.length);
    const candidates = [];
    // Points that the map edge would cut away are never worth keeping.
    const onMap = (pt, ks) => ks.some((k) => { const b = pieces[k].box; return pt[0] >= b[0] - 12 && pt[0] <= b[2] + 12 && pt[1] >= b[1] - 12 && pt[1] <= b[3] + 12 && (!pieces[k].cut.includes("L") || pt[0] >= b[0]); });
    for (const i of users.keys()) weighted[i].forEach((pt, j) => { if (j > 0 && j < weighted[i].length - 1 && onMap(pt, users.get(i))) candidates.push([pt[2], i, j]); });
    candidates.sort((a, b) => b[0] - a[0]);
    for (const [, i, j] of candidates) {
      const ks = users.get(i);
      if (ks.every((k) => have[k] < targets[k])) { kept.get(i).add(j); ks.forEach((k) => have[k]++); }
    }
    // A piece whose borders are all full on the other side takes further points of its own.
    const own = pieces.map(() => new Map());
    for (const [, i, j] of candidates) {
      for (const k of users.get(i)) {
        if (have[k] >= targets[k] || kept.get(i).has(j)) continue;
        if (!own[k].has(i)) own[k].set(i, new Set());
        if (!own[k].get(i).has(j)) { own[k].get(i).add(j); have[k]++; }
      }
    }
    const arcsFor = (k) => weighted.map((arc, i) => (kept.has(i) ? arc.filter((_, j) => kept.get(i).has(j) || (own[k].has(i) && own[k].get(i).has(j))).map((p) => [p[0], p[1]]) : arc));
    const rings = pieces.map((p, k) => clipRing(ringPoints(arcsFor(k), p.arcs), p.box, p.cut));
    const off = rings.map((r, k) => r.length - pieces[k].count);
    if (process.env.MAP_TRACE) console.error(round, off.join(" "));
    if (off.every((d) => d === 0)) return rings;
    targets = targets.map((t, k) => Math.max(3, t - off[k]));
    if (round === 29) return rings;  // the last few vertices are matched when the rings are finished
  }
}

// Visvalingam on a lone ring down to n points.
function reduceRing(ring, n) {
  const r = ring.slice();
  while (r.length > n) {
    let best = 0, least = Infinity;
    for (let i = 0; i < r.length; i++) { const a = r[(i + r.length - 1) % r.length], b = r[i], c = r[(i + 1) % r.length]; const w = Math.abs((b[0] - a[0]) * (c[1] - a[1]) - (c[0] - a[0]) * (b[1] - a[1])); if (w < least) { least = w; best = i; } }
    r.splice(best, 1);
  }
  return r;
}
function fitInto(ring, box) {
  const b = bbox(ring);
  return ring.map(([x, y]) => [box[0] + ((x - b[0]) / (b[2] - b[0] || 1)) * (box[2] - box[0]), box[1] + ((y - b[1]) / (b[3] - b[1] || 1)) * (box[3] - box[1])]);
}

function islands() {
  return ISLANDS.map(([key, member, count, box]) => {
    const rings = polygonsOf(geom(member)).map((p) => ringPoints(geoArcs, p[0]).map(project)).filter((r) => r.length >= count + 2);
    const taken = choose(rings.map((r, i) => i), box, (i) => rings[i]);
    return { key, count, box, ring: fitInto(reduceRing(rings[taken], count), box) };
  });
}

// Northern Cyprus: the given island's coast north of the line between the two parts.
function turkeyExtra() {
  const [key, count, box] = TURKEY_EXTRA;
  const island = [[109, 178, 144, 193]];
  const whole = ringPoints(geoArcs, mergedPolygons(["Cyprus", "N. Cyprus"]).sort((a, b) => Math.abs(area(ringPoints(geoArcs, b))) - Math.abs(area(ringPoints(geoArcs, a))))[0]);
  const wb = bbox(whole), ib = island[0];
  const toMap = ([lon, lat]) => [ib[0] + ((lon - wb[0]) / (wb[2] - wb[0])) * (ib[2] - ib[0]), ib[1] + ((wb[3] - lat) / (wb[3] - wb[1])) * (ib[3] - ib[1])];
  const north = topojson.mergeArcs(T, [geom("N. Cyprus")]).arcs[0][0];
  const south = new Set(polygonsOf(geom("Cyprus")).flatMap((p) => p[0].map((a) => (a >= 0 ? a : ~a))));
  // The dividing line: N. Cyprus's arcs that the Republic's outline also runs along.
  const line = north.filter((a) => south.has(a >= 0 ? a : ~a)).flatMap((a) => arcPoints(geoArcs, a)).map(toMap);
  const coast = F.kCyprusMain;
  const nearestOnCoast = (p) => { let best = null, d = Infinity; for (let i = 0; i < coast.length; i++) { const a = coast[i], b = coast[(i + 1) % coast.length], ab = [b[0] - a[0], b[1] - a[1]]; const t = Math.max(0, Math.min(1, ((p[0] - a[0]) * ab[0] + (p[1] - a[1]) * ab[1]) / (ab[0] ** 2 + ab[1] ** 2))); const q = [a[0] + t * ab[0], a[1] + t * ab[1]], dq = (q[0] - p[0]) ** 2 + (q[1] - p[1]) ** 2; if (dq < d) { d = dq; best = { q, i, t }; } } return best; };
  let start = nearestOnCoast(line[0]), end = nearestOnCoast(line[line.length - 1]);
  if (start.q[0] > end.q[0]) { line.reverse(); [start, end] = [end, start]; }  // west end first
  // From the west end along the north coast (the given outline runs west to east there).
  const ring = [start.q];
  for (let i = (start.i + 1) % coast.length; ; i = (i + 1) % coast.length) { ring.push(coast[i]); if (i === end.i) break; }
  ring.push(end.q);
  const inner = line.slice(1, -1).reverse();
  const keepCoast = ring.length;
  const withLine = ring.concat(reduceRing(inner, Math.max(0, count - keepCoast)).length ? inner : []);
  let r = withLine;
  while (r.length > count) {  // drop the least telling points of the dividing line first
    let best = -1, least = Infinity;
    for (let i = keepCoast; i < r.length; i++) { const a = r[i - 1], b = r[i], c = r[(i + 1) % r.length]; const w = Math.abs((b[0] - a[0]) * (c[1] - a[1]) - (c[0] - a[0]) * (b[1] - a[1])); if (w < least) { least = w; best = i; } }
    if (best < 0) break;
    r.splice(best, 1);
  }
  return { key, count, box, ring: r };
}

// --- rounding, checks, output ---------------------------------------------------------------------
const orient = (a, b, c) => Math.sign((b[0] - a[0]) * (c[1] - a[1]) - (b[1] - a[1]) * (c[0] - a[0]));
const onSegment = (p, a, b) => orient(a, b, p) === 0 && Math.min(a[0], b[0]) <= p[0] && p[0] <= Math.max(a[0], b[0]) && Math.min(a[1], b[1]) <= p[1] && p[1] <= Math.max(a[1], b[1]);
// First pair of edges [i, j] that cross properly, or null.
function firstCrossing(r) {
  const n = r.length;
  for (let i = 0; i < n; i++) for (let j = i + 2; j < n; j++) {
    if (i === 0 && j === n - 1) continue;
    const a = r[i], b = r[(i + 1) % n], c = r[j], d = r[(j + 1) % n];
    if (orient(a, b, c) * orient(a, b, d) < 0 && orient(c, d, a) * orient(c, d, b) < 0) return [i, j];
  }
  return null;
}
// First vertex that lies on an edge other than its own two, or -1.
function firstTouch(r) {
  const n = r.length;
  for (let k = 0; k < n; k++) for (let i = 0; i < n; i++) {
    if (i === k || (i + 1) % n === k) continue;
    if (onSegment(r[k], r[i], r[(i + 1) % n])) return k;
  }
  return -1;
}
// Rounds a ring into its box and mends what rounding and the warp leave behind: repeated
// vertices are dropped and the count made up on the longest edges, crossing edges are
// untangled by reversing the run between them (which keeps every vertex, so shared ones stay
// shared), and a vertex touching another edge is nudged by one unit.
function finish(ring, box, count = ring.length) {
  let r = ring.map(([x, y]) => [Math.min(box[2], Math.max(box[0], Math.round(x))), Math.min(box[3], Math.max(box[1], Math.round(y)))]);
  const key = (p) => p[0] + "," + p[1];
  for (let step = 0; step < 2000; step++) {
    const seen = new Set();
    r = r.filter((p) => (seen.has(key(p)) ? false : (seen.add(key(p)), true)));
    while (r.length > count) r = reduceRing(r, count);
    while (r.length < count) {
      const edges = r.map((a, i) => [i, Math.hypot(r[(i + 1) % r.length][0] - a[0], r[(i + 1) % r.length][1] - a[1])]).sort((u, v) => v[1] - u[1]);
      let added = false;
      for (const [i] of edges) {
        const a = r[i], b = r[(i + 1) % r.length], m = [Math.round((a[0] + b[0]) / 2), Math.round((a[1] + b[1]) / 2)];
        if (!seen.has(key(m))) { r.splice(i + 1, 0, m); seen.add(key(m)); added = true; break; }
      }
      if (!added) throw new Error("cannot add a vertex");
    }
    const c = firstCrossing(r);
    if (c) {
      const [i, j] = c;
      const inner = r.slice(i + 1, j + 1).reverse();
      r.splice(i + 1, inner.length, ...inner);
      continue;
    }
    const k = firstTouch(r);
    if (k >= 0) {
      const p = r[k], moves = [[1, 0], [-1, 0], [0, 1], [0, -1], [1, 1], [-1, -1], [1, -1], [-1, 1]];
      const ok = moves.map(([dx, dy]) => [p[0] + dx, p[1] + dy]).find((q) => q[0] >= box[0] && q[0] <= box[2] && q[1] >= box[1] && q[1] <= box[3] && !seen.has(key(q)) && (() => { const t = r.slice(); t[k] = q; return !firstCrossing(t) && firstTouch(t) !== k; })());
      if (!ok) throw new Error("cannot nudge vertex " + key(p));
      r[k] = ok;
      continue;
    }
    return r;
  }
  throw new Error("ring not mended");
}
function crossings(ring) {
  const n = ring.length, o = (a, b, c) => Math.sign((b[0] - a[0]) * (c[1] - a[1]) - (b[1] - a[1]) * (c[0] - a[0]));
  let count = 0;
  for (let i = 0; i < n; i++) for (let j = i + 2; j < n; j++) {
    if (i === 0 && j === n - 1) continue;
    const a = ring[i], b = ring[(i + 1) % n], c = ring[j], d = ring[(j + 1) % n];
    if (o(a, b, c) * o(a, b, d) < 0 && o(c, d, a) * o(c, d, b) < 0) count++;
  }
  return count;
}

function main() {
  fit();
  const pieces = pieceRings();
  const rings = simplifyPieces(pieces);
  const out = pieces.map((p, k) => ({ key: p.key, count: p.count, box: p.box, ring: finish(rings[k], p.box, p.count) }));
  for (const x of islands().concat([turkeyExtra()])) out.push({ ...x, ring: finish(x.ring, x.box, x.count) });
  const problems = [];
  for (const p of out) {
    if (p.ring.length !== p.count) problems.push(`${p.key}: ${p.ring.length} vertices, want ${p.count}`);
    const b = bbox(p.ring);
    if (b[0] < p.box[0] || b[1] < p.box[1] || b[2] > p.box[2] || b[3] > p.box[3]) problems.push(`${p.key}: outside its box`);
    const c = crossings(p.ring);
    if (c) problems.push(`${p.key}: ${c} crossing edge pairs`);
    if (firstTouch(p.ring) >= 0) problems.push(`${p.key}: a vertex touches another edge`);
    if (new Set(p.ring.map(String)).size !== p.ring.length) problems.push(`${p.key}: a vertex repeats`);
    for (let i = 0; i < p.ring.length; i++) { const a = p.ring[i], n = p.ring[(i + 1) % p.ring.length]; if (a[0] === n[0] && a[1] === n[1]) problems.push(`${p.key}: repeated vertex`); }
  }
  const all = Object.fromEntries(out.map((p) => [p.key, p.ring]));
  Object.assign(all, F);
  const order = ["kBahrainMain", "kCyprusMain", "kEgyptMain", "kIranMain", "kIraqMain", "kIsraelMain", "kJordanMain", "kKuwaitMain", "kLebanonMain", "kOmanMain", "kOmanExtra1", "kPalestineMain", "kPalestineExtra1", "kQatarMain", "kSaudiArabiaMain", "kSyriaMain", "kTurkeyMain", "kTurkeyExtra1", "kUnitedArabEmiratesMain", "kYemenMain", "kEuropeMain", ...Array.from({ length: 10 }, (_, i) => "kEuropeExtra" + (i + 1))];
  let text = "// Generated by tools/map/make_outlines.js from Natural Earth boundaries (public domain); do not edit.\n";
  text += "// Vertices in map units, x right and y down from the top-left corner of the 610 x 610 map.\n";
  for (const k of order) {
    const pts = all[k];
    let line = "constexpr OutlinePoint " + k + "[] = {", lines = [];
    pts.forEach(([x, y], i) => { const item = `{${x}, ${y}}` + (i < pts.length - 1 ? ", " : ""); if ((line + item).length > 112) { lines.push(line.trimEnd()); line = "    "; } line += item; });
    lines.push(line + "};");
    text += lines.join("\n") + "\n";
  }
  const target = path.join(__dirname, "../../src/map/game_map_outlines.inc");
  fs.writeFileSync(target, text);
  const shared = new Map();
  for (const p of out) for (const [x, y] of p.ring) { const s = x + "," + y; shared.set(s, (shared.get(s) || new Set()).add(p.key)); }
  console.log("wrote " + target + "; vertices on more than one piece: " + [...shared.values()].filter((s) => s.size > 1).length);
  if (problems.length) { console.error(problems.join("\n")); process.exit(1); }
}
if (process.env.MAP_DEBUG === "1") { fit(); console.log(JSON.stringify(affine)); for (const p of pieceRings()) { const r = ringPoints(geoArcs, p.arcs).map(project); console.log(p.key, r.length, JSON.stringify(bbox(r).map(Math.round)), JSON.stringify(p.box)); } } else main();
