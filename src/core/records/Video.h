/*
 * Holds one video as a record whose key is its `url`, the single field that `fields` lists.
 */
#pragma once

#include "core/records/Record.h"

/// A challenge video.
struct Video : Record<Video>
{
    QString url;

    static constexpr const char *idKey = "url";

    Video() = default;
    explicit Video(const Json &obj) { parse(obj); }

    static void fields(auto &self, auto field) { field("url", self.url); }
};
