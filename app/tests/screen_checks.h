#pragma once

#include <gtest/gtest.h>

#include <initializer_list>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "app/options.h"
#include "engine/render/tests/picture.h"

namespace app::test {

// A point of a screenshot (y up) and the colour expected there.
using ExpectedPixel = std::pair<engine::Vector2, engine::test::Rgb>;

inline void expectPixels(const engine::test::TempFile& shot, std::initializer_list<ExpectedPixel> points) {
    const engine::test::Picture picture(shot.path());
    ASSERT_TRUE(picture.ok()) << shot.path();
    for (const auto& [point, colour] : points) {
        EXPECT_TRUE(engine::test::near(picture.at(point), colour))
            << shot.path().filename() << " " << point.x << ", " << point.y << ": " << picture.at(point);
    }
}

// One screen of a run, named for the failure message: the colour expected at a point (y up) of a frame.
struct ScreenPoint {
    long frame;
    const char* name;
    engine::Vector2 point;
    engine::test::Rgb colour;
};

// Asks a run for a screenshot at each point's frame; check() compares them once the run is over.
class ScreenChecks {
public:
    ScreenChecks(app::Options& options, std::vector<ScreenPoint> points) : m_points(std::move(points)) {
        for (const ScreenPoint& screen : m_points) {
            m_shots.push_back(std::make_unique<engine::test::TempFile>("_" + std::to_string(screen.frame) + ".png"));
            options.frameShots.push_back({screen.frame, m_shots.back()->path().string()});
        }
    }

    void check() const {
        for (size_t i = 0; i < m_points.size(); ++i) {
            const engine::test::Picture picture(m_shots[i]->path());
            ASSERT_TRUE(picture.ok()) << m_points[i].name;
            EXPECT_TRUE(engine::test::near(picture.at(m_points[i].point), m_points[i].colour))
                << m_points[i].name << ": " << picture.at(m_points[i].point);
        }
    }

private:
    std::vector<ScreenPoint> m_points;
    std::vector<std::unique_ptr<engine::test::TempFile>> m_shots;
};

}  // namespace app::test
