// SPDX-FileCopyrightText: 2026 The Tarnwick Bingo authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "window/toolkit/form.h"

#include <stdexcept>

namespace bingo {

namespace {

// Looks a control up for the accessors below. An unknown name throws, where operator[] would
// quietly insert an empty entry. The reference stays valid as the map grows, since std::map never
// moves its elements.
template <typename Map>
auto& find(Map& map, const std::string& name, const std::string& form)
{
    auto it = map.find(name);
    if (it == map.end())
        throw std::logic_error(form + " has no control " + name);
    return it->second;
}

} // namespace

// Both arguments are kept by reference, so they must outlive the form. Frames are built before
// labels because a label looks its container up among them.
Form::Form(const FormLayout& layout, Platform& platform) : layout_(layout), platform_(platform)
{
    for (const auto& design : layout.frames)
        frames_.try_emplace(design.name, design.name, design.visible);
    for (const auto& design : layout.labels) {
        const Frame* container = design.container.empty() ? nullptr : &frame(design.container);
        auto& array = labels_[design.name];
        // An index of -1 skips this check. Otherwise the index must equal the number already held:
        // after 0 and 1 the count is 2, so 2 is accepted and 3 throws.
        if (design.index >= 0 && design.index != array.count())
            throw std::logic_error(design.name + " is not laid out in index order");
        array.add(std::make_unique<Label>(design.name, design.index, container, design.text, design.back,
                                          design.fore, design.visible));
    }
    for (const auto& design : layout.buttons)
        buttons_.try_emplace(design.name, design.name, design.text, design.enabled);
    for (const auto& design : layout.menus) {
        // The menu is put in the map before its items, because each item keeps a reference to it.
        auto& menu = menus_.try_emplace(design.name, design.name).first->second;
        int index = 0;
        for (const auto& item : design.items)
            menu.items().add(std::make_unique<MenuItem>(design.itemName, index++, menu,
                                                        item.caption, item.checked));
    }
    // A timer designed as enabled starts counting here, before onLoad has run.
    for (const auto& design : layout.timers)
        timers_.try_emplace(design.name, design.name, platform.scheduler, design.intervalMs,
                            design.enabled);
    for (const auto& name : layout.hiddenLists)
        lists_.try_emplace(name);
}

Label& Form::label(const std::string& name)
{
    auto& array = labels(name);
    // A lone label carries index -1, so an array of just one element, index 0, is refused too.
    if (array.count() != 1 || array[0].index() != -1)
        throw std::logic_error(name + " is a control array");
    return array[0];
}

ControlArray<Label>& Form::labels(const std::string& name) { return find(labels_, name, this->name()); }
Frame& Form::frame(const std::string& name) { return find(frames_, name, this->name()); }
Button& Form::button(const std::string& name) { return find(buttons_, name, this->name()); }
Menu& Form::menu(const std::string& name) { return find(menus_, name, this->name()); }
Timer& Form::timer(const std::string& name) { return find(timers_, name, this->name()); }
HiddenList& Form::list(const std::string& name) { return find(lists_, name, this->name()); }

void Form::ensureLoaded()
{
    if (loaded_ || closed_)
        return;
    // Set before the handler runs, so an onLoad that measures or shows the form does not start
    // itself again.
    loaded_ = true;
    if (onLoad)
        onLoad();
}

void Form::load() { ensureLoaded(); }

void Form::show()
{
    ensureLoaded();
    // Tested after loading, because onLoad may itself have shown or unloaded the form.
    if (shown_ || closed_)
        return;
    shown_ = true;
    platform_.windows.show(*this);
}

void Form::unload()
{
    if (closed_)
        return;
    // Set first, so a second unload made while the window is closing returns at once.
    closed_ = true;
    shown_ = false;
    for (auto& [name, timer] : timers_)
        timer.setEnabled(false);
    platform_.windows.close(*this);
}

void Form::closeRequested()
{
    // With a handler set, the form stays open unless the handler unloads it.
    if (onClose)
        onClose();
    else
        unload();
}

double Form::outerWidth()
{
    ensureLoaded();
    const FrameExtents frame = platform_.windows.frameOf(*this);
    return layout_.clientWidth + frame.left + frame.right;
}

double Form::outerHeight()
{
    ensureLoaded();
    const FrameExtents frame = platform_.windows.frameOf(*this);
    return layout_.clientHeight + frame.top + frame.bottom;
}

void Form::setLeft(double left)
{
    left_ = left;
    placed_ = true;
    centred_ = false;
    notify();
}

void Form::setTop(double top)
{
    top_ = top;
    placed_ = true;
    centred_ = false;
    notify();
}

void Form::centreOnScreen()
{
    const TwipSize screen = platform_.windows.screenSize();
    setTop((screen.height - outerHeight()) / 2);
    setLeft((screen.width - outerWidth()) / 2);
    // Must come last, since setTop and setLeft both clear the flag. A screen 9000 high and a
    // window 4005 high give a top of 2497.5.
    centred_ = true;
}

void Form::frameChanged()
{
    // A window since placed by hand keeps its position.
    if (centred_)
        centreOnScreen();
}

} // namespace bingo
