/*
 * Turns the "animation" object of a parsed screen file into an ActionTimeline left paused at frame
 * 0. buildTimeline hands the object to a TimelineReader, which reads the tracks first, then the
 * named ranges, and settles the length last, because both can raise the highest frame in use. Each
 * track becomes a Timeline for one action tag and one property, with its frames made by makeFrame.
 * The JSON path is pushed and popped in step with the descent; a throw skips the pops, so the path
 * still leads to the element being read.
 */
#include <algorithm>
#include <set>

#include "cocostudio/CCActionTimeline.h"
#include "cocostudio/ScreenLoader.h"

namespace cocostudio::screenfile {

namespace {

using timeline::Frame;

// The order must match the list of property names in readTrack, whose index is cast straight to
// this type: "opacity" is at index 4, and so is Opacity.
enum class Property { Position, Scale, Rotation, Visible, Opacity, Color, Texture, Event };

Frame* makeFrame(Property property, const Fields& f)
{
    // The cases below dereference what they read without testing it, so an absent value has to be
    // turned away first.
    if (!f.has("value"))
        f.fail("value", "missing");
    switch (property) {
    case Property::Position: {
        auto* frame = timeline::PositionFrame::create();
        frame->setPosition(*f.vec2("value", -kMaxExtent, kMaxExtent));
        return frame;
    }
    case Property::Scale: {
        auto* frame = timeline::ScaleFrame::create();
        auto scale = *f.scale("value");
        frame->setScaleX(scale.x);
        frame->setScaleY(scale.y);
        return frame;
    }
    case Property::Rotation: {
        auto* frame = timeline::RotationFrame::create();
        frame->setRotation(*f.number("value", -kMaxExtent, kMaxExtent));
        return frame;
    }
    case Property::Visible: {
        auto* frame = timeline::VisibleFrame::create();
        frame->setVisible(*f.boolean("value"));
        return frame;
    }
    case Property::Opacity: {
        auto* frame = timeline::AlphaFrame::create();
        frame->setAlpha(static_cast<GLubyte>(*f.integer("value", 0, 255)));
        return frame;
    }
    case Property::Color: {
        auto* frame = timeline::ColorFrame::create();
        frame->setColor(*f.color3("value"));
        return frame;
    }
    case Property::Texture: {
        auto* frame = timeline::TextureFrame::create();
        frame->setTextureName(f.texture("value")->name);
        return frame;
    }
    case Property::Event: {
        auto* frame = timeline::EventFrame::create();
        frame->setEvent(*f.string("value"));
        return frame;
    }
    }
    // Each enumerator returns from its own case, so a kind from readTrack's list does not get
    // here. readTrack uses the frame without a null test, so a new property needs a case of its
    // own.
    return nullptr;
}

// Values that jump rather than glide.
bool tweensByDefault(Property property)
{
    return property != Property::Visible && property != Property::Texture && property != Property::Event;
}

// One reader serves one file, since the key frame count runs on across its tracks.
class TimelineReader {
public:
    explicit TimelineReader(JsonPath& path) : _path(path) {}

    timeline::ActionTimeline* read(const Fields& animation)
    {
        auto* action = timeline::ActionTimeline::create();
        auto rate = animation.number("frameRate", 1.f, 600.f).value_or(60.f);
        // Speed 1 stands for 60 frames a second, so a frameRate of 30 gives 0.5 and an absent one
        // gives 1.
        action->setTimeSpeed(rate / 60.f);
        auto duration = animation.integer("duration", 0, kMaxFrameIndex);
        // The highest frame that a key frame or a range end uses. With key frames up to 40 and a
        // range ending at 60 it is 60: a file without a duration then lasts 60 frames, and one
        // with a duration of 50 is refused.
        int last = 0;
        if (const auto* tracks = animation.array("tracks")) {
            _path.push("tracks");
            for (rapidjson::SizeType i = 0; i < tracks->Size(); ++i) {
                _path.pushIndex(i);
                action->addTimeline(readTrack(Fields((*tracks)[i], _path), last));
                _path.pop();
            }
            _path.pop();
        }
        if (const auto* ranges = animation.array("ranges")) {
            _path.push("ranges");
            std::set<std::string> names;
            for (rapidjson::SizeType i = 0; i < ranges->Size(); ++i) {
                _path.pushIndex(i);
                Fields range((*ranges)[i], _path);
                auto info = readRange(range, last);
                // insert tells whether the name was new, so a second range of the same name fails
                // before it reaches the action.
                if (!names.insert(info.name).second)
                    range.fail("name", "\"" + info.name + "\" is named twice");
                action->addAnimationInfo(info);
                _path.pop();
            }
            _path.pop();
        }
        if (duration && *duration < last)
            animation.fail("duration", "frame " + std::to_string(last) + " lies beyond the duration");
        action->setDuration(duration.value_or(last));
        // Until told otherwise the animation spans its whole length, so any frame of it can be shown.
        action->gotoFrameAndPlay(0, action->getDuration(), false);
        // gotoFrameAndPlay starts the playback, so the pause has to follow it.
        action->pause();
        return action;
    }

private:
    timeline::Timeline* readTrack(const Fields& track, int& last)
    {
        auto actionTag = track.integer("actionTag", -0x7fffffff, 0x7fffffff);
        if (!actionTag)
            track.fail("actionTag", "missing");
        auto property = track.choice(
            "property", {"position", "scale", "rotation", "visible", "opacity", "color", "texture", "event"});
        if (!property)
            track.fail("property", "missing");
        auto kind = static_cast<Property>(*property);
        const auto* frames = track.array("frames");
        if (frames == nullptr)
            track.fail("frames", "missing");
        // The limit covers the file, not the track: after a track of 60000 key frames, one of
        // 50000 is refused at 110000. The sum is taken in 64 bits so that a huge array cannot wrap
        // it, and it comes before any frame of the track is made.
        if (_keyFrames + static_cast<int64_t>(frames->Size()) > kMaxKeyFrames)
            track.fail("frames", "more than " + std::to_string(kMaxKeyFrames) + " key frames");
        _keyFrames += static_cast<int>(frames->Size());

        auto* line = timeline::Timeline::create();
        line->setActionTag(*actionTag);
        _path.push("frames");
        // Below the lowest legal index, so a first key frame at 0 passes. Equal indices fail too:
        // 0, 10, 10 stops at the third.
        int previous = -1;
        for (rapidjson::SizeType i = 0; i < frames->Size(); ++i) {
            _path.pushIndex(i);
            Fields f((*frames)[i], _path);
            auto index = f.integer("frame", 0, kMaxFrameIndex);
            if (!index)
                f.fail("frame", "missing");
            if (*index <= previous)
                f.fail("frame", "frames must be in rising order");
            previous = *index;
            last = std::max(last, *index);
            Frame* frame = makeFrame(kind, f);
            frame->setFrameIndex(static_cast<unsigned int>(*index));
            frame->setTween(f.boolean("tween").value_or(tweensByDefault(kind)));
            line->addFrame(frame);
            _path.pop();
        }
        _path.pop();
        return line;
    }

    timeline::AnimationInfo readRange(const Fields& range, int& last)
    {
        auto name = range.string("name");
        if (!name || name->empty())
            range.fail("name", "missing");
        auto start = range.integer("start", 0, kMaxFrameIndex);
        auto end = range.integer("end", 0, kMaxFrameIndex);
        if (!start)
            range.fail("start", "missing");
        if (!end)
            range.fail("end", "missing");
        if (*end < *start)
            range.fail("end", "ends before it starts");
        last = std::max(last, *end);
        return timeline::AnimationInfo(*name, *start, *end);
    }

    JsonPath& _path;
    int _keyFrames = 0;
};

} // namespace

timeline::ActionTimeline* buildTimeline(const rapidjson::Document& document, JsonPath& path)
{
    Fields head(document, path);
    const rapidjson::Value* animation = head.object("animation");
    if (animation == nullptr)
        return timeline::ActionTimeline::create();
    path.push("animation");
    timeline::ActionTimeline* action = TimelineReader(path).read(Fields(*animation, path));
    path.pop();
    return action;
}

} // namespace cocostudio::screenfile
