/*
 * Checks the rectangle, point, hexagon and colour arithmetic with numbers that can be worked out
 * by hand. Edges count as inside and touching rectangles intersect, while centring and colour
 * conversion cut fractions off instead of rounding. Each test builds its own values, so none
 * depends on another.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/CXColor.h"
#include "engine/core/CXGeometry.h"
#include "engine/core/CXUtility.h"

using qv::CXPoint;
using qv::CXRect;

TEST(CXRectTest, DefaultIsSixteenBySixteenAtTheOrigin) {
    // A default rectangle is not empty; C_Rect_Zero is the one with zero size.
    const CXRect rect;
    EXPECT_EQ(rect.origin.x, 0.0f);
    EXPECT_EQ(rect.origin.y, 0.0f);
    EXPECT_EQ(rect.size.width, 16.0f);
    EXPECT_EQ(rect.size.height, 16.0f);
    EXPECT_EQ(qv::C_Rect_Zero.size.width, 0.0f);
    EXPECT_TRUE(qv::C_Point_Zero.Equals(CXPoint()));
    EXPECT_TRUE(qv::C_Size_Zero.Equals(qv::CXSize()));
}

TEST(CXRectTest, EdgesAndMidpoints) {
    CXRect rect;
    // The arguments are origin and size, not two corners: x runs from 10 to 10 + 30 = 40 with its
    // middle at 25, y from 20 to 60 with its middle at 40.
    rect.setRect(10, 20, 30, 40);
    EXPECT_EQ(rect.getMinX(), 10.0f);
    EXPECT_EQ(rect.getMaxX(), 40.0f);
    EXPECT_EQ(rect.getMidX(), 25.0f);
    EXPECT_EQ(rect.getMinY(), 20.0f);
    EXPECT_EQ(rect.getMaxY(), 60.0f);
    EXPECT_EQ(rect.getMidY(), 40.0f);
    EXPECT_TRUE(rect.equals(qv::Make_Rect(10, 20, 30, 40)));
    EXPECT_FALSE(rect.equals(qv::Make_Rect(10, 20, 30, 40.001f)));
}

TEST(CXRectTest, PointTestsIncludeEveryEdge) {
    const CXRect rect(10, 20, 30, 40);
    // All six points lie on the border, four of them on corners.
    const CXPoint inside[] = {{10, 20}, {40, 60}, {10, 60}, {40, 20}, {25, 20}, {10, 30}};
    for (const CXPoint& p : inside) {
        EXPECT_TRUE(qv::Point_Inside_Rect(p, rect)) << p.x << "," << p.y;
        EXPECT_TRUE(rect.containsPoint(p)) << p.x << "," << p.y;
    }
    const CXPoint outside[] = {{9.99f, 30}, {40.01f, 30}, {25, 19.99f}, {25, 60.01f}};
    for (const CXPoint& p : outside) {
        EXPECT_FALSE(qv::Point_Inside_Rect(p, rect)) << p.x << "," << p.y;
        EXPECT_FALSE(rect.containsPoint(p)) << p.x << "," << p.y;
    }
    // A rectangle of zero width still contains the points on its line, because both edges are
    // inclusive.
    const CXRect line(5, 0, 0, 10);
    EXPECT_TRUE(qv::Point_Inside_Rect({5, 5}, line));
    EXPECT_FALSE(qv::Point_Inside_Rect({5.01f, 5}, line));
}

TEST(CXRectTest, TouchingRectanglesIntersect) {
    const CXRect rect(0, 0, 10, 10);
    // These two share only the corner (10, 10). The next one spans x from -5 to 0 and shares only
    // part of an edge.
    EXPECT_TRUE(rect.intersectsRect(CXRect(10, 10, 5, 5)));
    EXPECT_TRUE(rect.intersectsRect(CXRect(-5, 2, 5, 1)));
    EXPECT_TRUE(rect.intersectsRect(CXRect(2, 2, 1, 1)));
    EXPECT_FALSE(rect.intersectsRect(CXRect(10.5f, 0, 5, 5)));
    EXPECT_FALSE(rect.intersectsRect(CXRect(0, -6, 5, 5)));
    EXPECT_FALSE(rect.intersectsRect(CXRect(0, 11, 5, 5)));
}

TEST(CXPointTest, EqualityUsesTheFloatEpsilon) {
    const CXPoint p(1.0f, 0.0f);
    // The float epsilon is about 1.2e-7, so a difference of 1e-8 counts as equal and 1e-6 does
    // not.
    EXPECT_TRUE(p.Equals(CXPoint(1.0f, 1e-8f)));
    EXPECT_FALSE(p.Equals(CXPoint(1.0f, 1e-6f)));
    const CXPoint middle = CXPoint(2, 4).Get_Middle_Point_Between_Points(CXPoint(-4, 5));
    EXPECT_EQ(middle.x, -1.0f);
    EXPECT_EQ(middle.y, 4.5f);
    EXPECT_FLOAT_EQ(qv::Calculate_Distance(CXPoint(1, 1), CXPoint(4, 5)), 5.0f);
    EXPECT_FLOAT_EQ(Calculate_Distance(stage::Vec2(-1, -1), stage::Vec2(2, 3)), 5.0f);
}

TEST(GeometryFunctions, CentringTruncatesTowardZero) {
    struct Case {
        float parent_w, parent_h, child_w, child_h;
        float x, y;
    };
    // Half of the size difference is cut toward zero: (101 - 50) / 2 = 25.5 gives 25. A child
    // larger than its parent gives (40 - 43) / 2 = -1.5, which becomes -1 where rounding down
    // would give -2.
    const Case cases[] = {
        {101, 60, 50, 20, 25, 20},
        {40, 40, 41, 43, 0, -1},
        {100.9f, 10, 0, 0, 50, 5},
        {10, 10, 10, 10, 0, 0},
    };
    for (const Case& c : cases) {
        // The origins 7 and 3 do not show up in the results: the offset depends on the sizes
        // alone.
        const CXPoint offset = qv::Find_Center_Position_For_Child_Rect(
            CXRect(7, 7, c.parent_w, c.parent_h), CXRect(3, 3, c.child_w, c.child_h));
        EXPECT_EQ(offset.x, c.x) << c.parent_w << " " << c.child_w;
        EXPECT_EQ(offset.y, c.y) << c.parent_h << " " << c.child_h;
    }
}

TEST(GeometryFunctions, PointInsideHexagon) {
    // A flat-topped hexagon of radius 10 around (50, 50).
    qv::SHexPnts hex;
    // Distance from the centre to the flat sides, about 8.66. That is why (50, 58) is inside and
    // (50, 59) is not.
    const float h = 10.0f * std::sqrt(3.0f) / 2.0f;
    hex.corners = {CXPoint(60, 50), CXPoint(55, 50 + h), CXPoint(45, 50 + h),
                   CXPoint(40, 50), CXPoint(45, 50 - h), CXPoint(55, 50 - h)};
    struct Case {
        CXPoint p;
        bool inside;
    };
    // (58, 57) and (42, 43) lie within the bounding box of the corners but beyond a slanted side,
    // so a plain box test would wrongly accept them.
    const Case cases[] = {
        {{50, 50}, true},   {{59, 50}, true},   {{41, 50.5f}, true}, {{50, 58}, true},
        {{50, 42}, true},   {{61, 50}, false},  {{39, 50}, false},   {{50, 59}, false},
        {{58, 57}, false},  {{42, 43}, false},  {{0, 0}, false},     {{57, 48}, true},
    };
    for (const Case& c : cases)
        EXPECT_EQ(qv::Point_Inside_Hexagon__SLOW(hex, c.p), c.inside) << c.p.x << "," << c.p.y;
}

TEST(GeometryFunctions, SmallHelpers) {
    // 10 - 32 would be -22 and is held at 0; 250 + 32 = 282 is held at 255 below.
    EXPECT_EQ(qv::Decrease_Min_Zero(10, 32), 0.0f);
    EXPECT_EQ(qv::Decrease_Min_Zero(40, 32), 8.0f);
    EXPECT_EQ(qv::Increase_Max_255(250, 32), 255.0f);
    EXPECT_EQ(qv::Increase_Max_255(200, 32), 232.0f);
    EXPECT_EQ(qv::Return_Minimum(3, 1, 2), 1);
    EXPECT_EQ(qv::Return_Minimum(3, 4, 2, -5), -5);
    int value = 0;
    EXPECT_TRUE(qv::POINTER_IS_NULL(nullptr));
    EXPECT_FALSE(qv::POINTER_IS_NULL(&value));
    EXPECT_TRUE(qv::POINTERS_IS_NULL(nullptr, nullptr, nullptr));
    // The result is true only when all the arguments are null, so one valid pointer in whatever
    // place makes it false.
    EXPECT_FALSE(qv::POINTERS_IS_NULL(nullptr, &value));
    EXPECT_FALSE(qv::POINTERS_IS_NULL(nullptr, nullptr, nullptr, &value));
}

TEST(CXColorTest, FloatToByteTruncates) {
    struct Case {
        qv::CXColor4f f;
        qv::CXColor4B expected;
    };
    // Each channel is multiplied by 255 and the fraction dropped: 0.5 gives 127.5 and so 127,
    // 0.999 gives 254, 0.0039 stays just below 1 and gives 0, 0.004 gives 1. NaN ends up as 0.
    const Case cases[] = {
        {{1.0f, 0.5f, 0.0f, 1.0f}, {255, 127, 0, 255}},
        {{0.999f, 0.0039f, 0.004f, 0.2f}, {254, 0, 1, 51}},
        // Outside 0..1 holds to the byte range.
        {{1.5f, -0.5f, NAN, 2.0f}, {255, 0, 0, 255}},
    };
    for (const Case& c : cases) {
        // The 9s make a channel that the assignment fails to write stand out.
        qv::CXColor4B b(9, 9, 9, 9);
        b = c.f;
        // The casts print the channels as numbers; byte types would stream as characters.
        EXPECT_EQ(b, c.expected) << int(b.r) << " " << int(b.g) << " " << int(b.b) << " " << int(b.a);
    }
}

TEST(CXColorTest, ByteToFloatDividesBy255) {
    qv::CXColor4f f;
    f = qv::CXColor4B(255, 51, 0, 127);
    EXPECT_FLOAT_EQ(f.r, 1.0f);
    EXPECT_FLOAT_EQ(f.g, 0.2f);
    EXPECT_FLOAT_EQ(f.b, 0.0f);
    EXPECT_FLOAT_EQ(f.a, 127.0f / 255.0f);
    qv::CXColor4B back;
    back = f;
    // The trip back truncates, so 127 survives only if 127 / 255 times 255 does not fall below
    // 127; otherwise it would come back as 126.
    EXPECT_EQ(back, qv::CXColor4B(255, 51, 0, 127));
    EXPECT_EQ(qv::C_Color_Orange, qv::CXColor3B(255, 127, 0));
    EXPECT_EQ(qv::C_Color_Grey, qv::CXColor3B(166, 166, 166));
}
