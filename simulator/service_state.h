#pragma once

#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace fpsim {

// A picture taken in by the graphic upload.
struct GraphicSlot {
    int width = 0;
    int height = 0;
    std::uint32_t crc = 0;  // of the data text as it came
};

// An uploaded file (animation, picture) with the checksum of its bytes.
struct FileSlot {
    std::size_t size = 0;
    std::uint32_t crc = 0;
};

struct GraphicUpload {
    bool active = false;
    int number = 0;
    std::size_t total = 0;
    std::string data;
};

struct FileUpload {
    bool active = false;
    std::string name;
    std::size_t size = 0;
    std::size_t received = 0;
    std::uint32_t crc = 0;  // running
};

// When the customer display plays an animation file ("40;0@A"): dates as yy, mm, dd.
struct AnimationSchedule {
    bool active = false;
    std::string name;
    int start[3] = {}, end[3] = {};
    int startTime[3] = {}, endTime[3] = {};
    int days = 0;
    long repetitions = 0;
    bool isDefault = false;
    int clockAlignment = 0;
    bool clockVisible = false;
};

// Service data the printer keeps: uploads, advertisements, tunnel buffers, pharmacy tables.
struct Services {
    std::map<int, GraphicSlot> graphics;
    GraphicUpload graphicUpload;
    std::map<std::string, FileSlot> files;
    FileUpload fileUpload;
    std::string playing;                                   // file chosen by animation command 20
    std::map<long, AnimationSchedule> animationSchedules;  // by id

    // Advertisements: the values of "@AP" by process counter (the flag 0 picture, 1 text
    // first), of "@ALI" by row (the active flag first) and of "@AL" (the same).
    std::map<int, std::vector<long>> adverts;
    std::map<int, std::vector<long>> playList;
    std::vector<long> playListSettings;

    std::map<long, std::string> tunnels;  // bytes waiting, by device
    std::vector<long> lastNotification;   // parameters of the last "0;...^x"

    std::map<std::string, std::vector<std::string>> valuations;  // by drug name
    std::set<std::string> drugDescriptions;
    int cardSlips = 0;
    std::vector<std::string> inspections;  // serviceman of each confirmed service inspection
};

}  // namespace fpsim
