#pragma once
// Work in progress.
